/*
 * Turns key presses into button clicks. Enabling and disabling keep a shortcut in or out of the
 * world's list, which runAll walks to gather those whose action or key went down. It collects the
 * widgets once for all of them, settles which buttons can be reached, and clicks those in a last
 * pass.
 */
#include "engine/ui/key_shortcut.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/input/input_actions.h"
#include "engine/ui/canvas.h"
#include "engine/ui/widget_tree.h"

namespace engine {

RIGWAY_REGISTER_COMPONENT(KeyShortcut)

void KeyShortcut::describe(TypeBuilder<KeyShortcut>& t) {
  t.field("key", &KeyShortcut::key);
  t.field("action", &KeyShortcut::action);
  t.field("button", &KeyShortcut::button);
}

void KeyShortcut::OnEnable() {
  world().keepEnabled(*this, true);
}

void KeyShortcut::OnDisable() {
  world().keepEnabled(*this, false);
}

// The cached result belongs to the text in parsedFrom_. That text starts out empty, so parsedOnce_
// is what makes an empty `key` get its first parse.
std::optional<Key> KeyShortcut::parsedKey() const {
  if (!parsedOnce_ || parsedFrom_ != key) {
    parsed_ = keyFromName(key);
    parsedFrom_ = key;
    parsedOnce_ = true;
  }
  return parsed_;
}

bool KeyShortcut::buttonReachable(const std::vector<WidgetEntry>& widgets, Vec2 screen) const {
  return engine::buttonReachable(button.get(), widgets, screen);
}

bool buttonReachable(const Button* b, const std::vector<WidgetEntry>& widgets, Vec2 screen) {
  if (!b || !b->interactable || !b->isActiveAndEnabled()) return false;
  for (const WidgetEntry& e : widgets) {
    if (e.object != &b->gameObject()) continue;
    // One point decides: a widget over the button's centre blocks the shortcut, while one that
    // covers just a corner does not.
    Vec2 centre = e.canvas->canvasToScreen(e.rect.center(), screen);
    WidgetHit hit = hitTest(widgets, centre, screen);
    return hit.widget == b;
  }
  return false;  // not on any shown canvas
}

void KeyShortcut::runAll(World& world, const Input& input, Vec2 screen) {
  std::vector<KeyShortcut*> pressed;
  const auto* actions = world.service<InputActions>();
  for (KeyShortcut* s : world.enabledComponents<KeyShortcut>()) {
    if (!s->isActiveAndEnabled()) continue;
    // An action the player may have rebound wins over the key written in the scene.
    if (!s->action.empty() && actions && actions->find(s->action)) {
      if (actions->down(input, s->action)) pressed.push_back(s);
      continue;
    }
    std::optional<Key> k = s->parsedKey();
    // The flag keeps a bad name from filling the log, since this loop runs every frame.
    if (!k && !s->reportedBadKey_) {
      s->reportedBadKey_ = true;
      world.log().errorf("key shortcut on '{}': '{}' is not a key name", s->gameObject().name(),
                         s->key);
    }
    if (k && input.keyDown(*k)) pressed.push_back(s);
  }
  // Most frames press no shortcut key; only then is the widget list worth laying out.
  if (pressed.empty()) return;
  std::vector<WidgetEntry> widgets = collectWidgets(world);
  std::vector<Live<Button>> due;
  for (KeyShortcut* s : pressed)
    if (s->buttonReachable(widgets, screen)) due.push_back(s->button);
  // An earlier click may have destroyed a later button, so each handle is looked up again right
  // before its click.
  for (Live<Button>& b : due) {
    if (Button* button = b.get()) button->click();
  }
}

}  // namespace engine
