/*
 * Turns a finger resting on a widget into full throttle, full brake or a steering push. Each
 * sample looks afresh for a finger on the button, updates the shade and then adds to the shared
 * controls, so nothing is latched between frames.
 */
#include "kits/vehicle/controls/drive_button.h"

#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "kits/vehicle/controls/control_touches.h"
#include "kits/vehicle/mobile_controls.h"

namespace kits {

namespace {
constexpr float kHeldShade = 0.65f;
}

RIGWAY_REGISTER_COMPONENT(DriveButton)

void DriveButton::describe(engine::TypeBuilder<DriveButton>& t) {
  t.field("action", &DriveButton::action);
}

void DriveButton::Awake() {
  // The resting colour is taken once, here; showHeld shades from it.
  if (auto* img = gameObject().getComponent<engine::Image>()) restColor_ = img->color;
  if (action != "Gas" && action != "Brake" && action != "Left" && action != "Right")
    world().log().errorf("drive button '{}': unknown action '{}' (Gas, Brake, Left or Right)",
                         gameObject().name(), action);
}

// A disabled button may not be sampled again, so it is let go here and its colour restored.
void DriveButton::OnDisable() {
  showHeld(false);
}

void DriveButton::sample(MobileControls& out) {
  showHeld(heldTouchOn(world(), gameObject()) != nullptr);
  if (!held_) return;
  // Pedals set their value while steering adds, so Left and Right held together give -1 + 1 = 0.
  // An unknown action darkens the button but drives nothing.
  if (action == "Gas") out.throttle = 1;
  if (action == "Brake") out.brake = 1;
  if (action == "Left") out.steer -= 1;
  if (action == "Right") out.steer += 1;
}

void DriveButton::showHeld(bool held) {
  if (held == held_) return;
  held_ = held;
  auto* img = gameObject().getComponent<engine::Image>();
  if (!img) return;
  // Shading starts from the resting colour, not the current one, so it never builds up: 0.8 goes
  // to 0.52 and back to 0.8.
  float k = held ? kHeldShade : 1.0f;
  img->color = {restColor_.r * k, restColor_.g * k, restColor_.b * k, restColor_.a};
}

}  // namespace kits
