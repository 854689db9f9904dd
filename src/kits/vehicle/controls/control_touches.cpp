/*
 * Decides whether a finger is on a given control. heldTouchOn walks the current touches and asks
 * touchLandsOn about each, which relies on the UI system's own hit test or, without one, on the
 * control's screen rectangle.
 */
#include "kits/vehicle/controls/control_touches.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace kits {
namespace {

// Without an input service, the screen size of a default-constructed Input stands in.
engine::Vec2 screenOf(engine::World& world) {
  const auto* in = world.service<engine::Input>();
  return in ? in->screenSize() : engine::Input().screenSize();
}

// Climbs from the hit widget through its parents, so a hit on a child picture counts for the
// control. A null hit gives false.
bool isSelfOrInside(const engine::GameObject* hit, const engine::GameObject& control) {
  for (; hit; hit = hit->parent())
    if (hit == &control) return true;
  return false;
}

}  // namespace

// Empty unless the control has a RectTransform and a canvas on itself or above it.
std::optional<engine::UiRect> controlScreenRect(engine::World& world,
                                                const engine::GameObject& control) {
  auto* rt = control.getComponent<engine::RectTransform>();
  auto* canvas = control.getComponentInParent<engine::Canvas>();
  if (!rt || !canvas) return std::nullopt;
  return canvas->canvasToScreen(rt->canvasRect(), screenOf(world));
}

bool touchLandsOn(engine::World& world, const engine::GameObject& control, engine::Vec2 screenPos) {
  if (const auto* ui = world.service<engine::UiSystem>())
    return isSelfOrInside(ui->widgetAt(world, screenPos), control);
  // Without the widget toolkit there is nothing to cover the control.
  auto r = controlScreenRect(world, control);
  return r && r->contains(screenPos);
}

// Returns the first match in touch order, or null. Use the pointer within the frame; to follow a
// finger, keep its fingerId.
const engine::Touch* heldTouchOn(engine::World& world, const engine::GameObject& control) {
  const auto* in = world.service<engine::Input>();
  if (!in) return nullptr;
  for (int i = 0; i < in->touchCount(); ++i) {
    const engine::Touch& t = in->touch(i);
    if (t.phase != engine::TouchPhase::Ended && touchLandsOn(world, control, t.position)) return &t;
  }
  return nullptr;
}

}  // namespace kits
