#include "engine/script/scenario_widgets.h"

#include "engine/audio/audio.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/widget_tree.h"

namespace engine {
namespace {

// The component a reference named, or the first of that kind on the object it named.
template <class W>
W* widget(GameObject* object, Component* component) {
  if (auto* w = dynamic_cast<W*>(component)) return w;
  return object && !component ? object->getComponent<W>() : nullptr;
}

bool inside(const GameObject& o, const GameObject& ancestor) {
  for (const GameObject* p = o.parent(); p; p = p->parent())
    if (p == &ancestor) return true;
  return false;
}

// A cover on the button itself (a locked level's lock) that swallows a press at the button's
// centre: a shown picture below the button that stops touches, drawn over it there. Its name, or
// empty when the button is free to press.
std::string coverOn(World& world, const Button& b) {
  std::vector<WidgetEntry> widgets = collectWidgets(world);
  const WidgetEntry* button = nullptr;
  for (const WidgetEntry& e : widgets) {
    if (e.object == &b.gameObject()) {
      button = &e;
      continue;
    }
    if (!button || !inside(*e.object, b.gameObject())) continue;
    auto* img = e.object->getComponent<Image>();
    Vec2 c = button->rect.center();
    if (img && img->enabled() && img->raycastTarget && e.rect.min.x <= c.x && c.x <= e.rect.max.x &&
        e.rect.min.y <= c.y && c.y <= e.rect.max.y)
      return e.object->name();
  }
  return {};
}

}  // namespace

std::string ScenarioWidgets::tap(World& world, const std::string& type, const std::string& method,
                                 const std::string& argument) {
  bool hiddenOne = false;
  bool lockedOne = false;
  for (Button* b : world.findAll<Button>(true)) {
    if (!b->boundTo(type, method, argument)) continue;
    if (!b->isActiveAndEnabled()) {
      hiddenOne = true;
    } else if (!b->interactable) {
      lockedOne = true;
    } else {
      std::string cover = coverOn(world, *b);
      if (cover.empty())
        b->click();
      else
        world.log().infof("tap: '{}' is covered by its '{}', which takes the press",
                          b->gameObject().name(), cover);
      return {};
    }
  }
  std::string what = "no button bound to " + type + "." + method +
                     (argument.empty() ? "" : " \"" + argument + "\"") + " is shown";
  if (lockedOne) return what + " (one is there but not interactable)";
  if (hiddenOne) return what + " (one is there but hidden)";
  return what;
}

std::optional<std::string> ScenarioWidgets::text(GameObject* object, Component* component) {
  if (auto* t = widget<Text>(object, component)) return t->text();
  return std::nullopt;
}

std::optional<double> ScenarioWidgets::value(GameObject* object, Component* component) {
  if (auto* s = widget<Slider>(object, component)) return s->value();
  if (auto* i = widget<Image>(object, component)) return i->fillAmount();
  return std::nullopt;
}

std::optional<Vec2> ScenarioWidgets::anchoredPosition(GameObject* object, Component* component) {
  // A widget component (a Text, a Button) stands for the rectangle of its object.
  if (component && !dynamic_cast<RectTransform*>(component)) object = &component->gameObject();
  auto* r = widget<RectTransform>(object, dynamic_cast<RectTransform*>(component));
  if (r) return r->anchoredPosition();
  return std::nullopt;
}

bool ScenarioWidgets::slide(GameObject* object, Component* component, float value) {
  auto* s = widget<Slider>(object, component);
  if (s) s->setValue(value);
  return s != nullptr;
}

std::optional<float> ScenarioWidgets::masterVolume(World& world) {
  if (auto* audio = world.service<Audio>()) return audio->masterVolume();
  return std::nullopt;
}

}  // namespace engine
