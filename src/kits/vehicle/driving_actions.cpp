/*
 * Registers the driving actions with their default keys and pad controls, and hands out the
 * bindings to read them with. drivingActions uses the world's InputActions service, adding the
 * actions on first use, or else falls back to a shared default set.
 */
#include "kits/vehicle/driving_actions.h"

#include "engine/core/world.h"
#include "engine/input/input_actions.h"

namespace kits {

void defineDrivingActions(engine::InputActions& actions, engine::Log* log) {
  using engine::Key;
  using engine::PadAxis;
  using engine::PadControl;
  actions.define({DrivingAction::kAccelerate,
                  "Accelerate",
                  {Key::Up, Key::W},
                  PadControl::of(PadAxis::RightTrigger)},
                 log);
  actions.define({DrivingAction::kBrake,
                  "Brake / reverse",
                  {Key::Down, Key::S},
                  PadControl::of(PadAxis::LeftTrigger)},
                 log);
  // Left and right share one stick axis with opposite signs, and the caller subtracts one value
  // from the other.
  actions.define({DrivingAction::kSteerLeft,
                  "Steer left",
                  {Key::Left, Key::A},
                  PadControl::of(PadAxis::LeftX, -1)},
                 log);
  actions.define({DrivingAction::kSteerRight,
                  "Steer right",
                  {Key::Right, Key::D},
                  PadControl::of(PadAxis::LeftX, 1)},
                 log);
  // Unknown fills the second key slot, as this action has only one default key.
  actions.define({DrivingAction::kHandbrake,
                  "Handbrake",
                  {Key::LeftShift, Key::Unknown},
                  PadControl::of(engine::PadButton::X)},
                 log);
}

const engine::InputActions& drivingActions(engine::World& world) {
  if (auto* actions = world.service<engine::InputActions>()) {
    // Accelerate stands for the whole set: if it is found, all are taken as defined. A new action
    // must therefore be added in defineDrivingActions beside the others.
    if (!actions->find(DrivingAction::kAccelerate)) defineDrivingActions(*actions, &world.log());
    return *actions;
  }
  // Built once, on the first call that needs it, and shared by every world without the service; it
  // is const, so no caller can rebind it.
  static const engine::InputActions defaults = [] {
    engine::InputActions a;
    defineDrivingActions(a);
    return a;
  }();
  return defaults;
}

}  // namespace kits
