/*
 * Flattens the enabled canvases into one list by a depth-first walk, and finds what a touch lands
 * on by reading that list backwards. The walk passes its frame by value, so a scroll view's clip
 * reaches its descendants but not its siblings. A hit points into the list it was given, so that
 * list must stay alive and unchanged while the hit is used.
 */
#include "engine/ui/widget_tree.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"

namespace engine {
namespace {

template <class T>
T* enabledComponent(const GameObject& o) {
  T* c = o.getComponent<T>();
  return c && c->enabled() ? c : nullptr;
}

void collect(GameObject& o, bool isRoot, WidgetEntry frame, std::vector<WidgetEntry>& out) {
  if (!o.activeInHierarchy()) return;
  // A canvas inside a canvas is a root of its own, ordered by its own sortOrder.
  if (!isRoot && o.getComponent<Canvas>()) return;
  auto* rt = o.getComponent<RectTransform>();
  // An object without a RectTransform gets no entry, but its children are still walked with the
  // frame it received.
  if (isRoot || rt) {
    frame.object = &o;
    frame.rect = isRoot ? frame.canvas->rect() : rt->canvasRect();
    if (auto* sv = enabledComponent<ScrollView>(o)) {
      out.push_back(frame);
      out.back().scroll = sv;
      // Narrowed only after the view's own entry is stored, so a view is clipped by its ancestors
      // and not by itself. Nested views intersect: 0 to 100 with 50 to 150 leaves 50 to 100.
      frame.clip = frame.clipped ? frame.clip.intersect(frame.rect) : frame.rect;
      frame.clipped = true;
      frame.scroll = sv;
    } else {
      out.push_back(frame);
    }
  }
  for (GameObject* child : o.children())
    collect(*child, false, frame, out);
}

// The order of the checks is the priority when an object has several widgets. A button or slider
// that is not interactable still blocks, so the touch does not fall through to what lies beneath.
HitKind hitKindOf(const GameObject& o, Component*& widget) {
  if (auto* b = enabledComponent<Button>(o)) {
    widget = b;
    return b->interactable ? HitKind::Button : HitKind::Blocker;
  }
  if (auto* s = enabledComponent<Slider>(o)) {
    widget = s;
    return s->interactable ? HitKind::Slider : HitKind::Blocker;
  }
  if (auto* sv = enabledComponent<ScrollView>(o)) {
    widget = sv;
    return HitKind::ScrollView;
  }
  if (auto* img = enabledComponent<Image>(o); img && img->raycastTarget) {
    widget = img;
    return HitKind::Blocker;
  }
  return HitKind::None;
}

}  // namespace

std::vector<WidgetEntry> collectWidgets(World& world) {
  std::vector<Canvas*> canvases = world.enabledComponents<Canvas>();
  // Stable, so canvases with equal sortOrder keep the order the world listed them in.
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
  std::vector<WidgetEntry> out;
  for (Canvas* c : canvases) {
    WidgetEntry frame;
    frame.canvas = c;
    collect(c->gameObject(), true, frame, out);
  }
  return out;
}

WidgetHit hitTest(const std::vector<WidgetEntry>& widgets, Vec2 screenPos, Vec2 screen) {
  for (auto it = widgets.rbegin(); it != widgets.rend(); ++it) {
    // Converted per entry, since each canvas has its own mapping from the screen.
    Vec2 p = it->canvas->screenToCanvas(screenPos, screen);
    if (!it->rect.contains(p) || (it->clipped && !it->clip.contains(p))) continue;
    Component* widget = nullptr;
    HitKind kind = hitKindOf(*it->object, widget);
    if (kind != HitKind::None) return {kind, widget, &*it};
  }
  return {};
}

}  // namespace engine
