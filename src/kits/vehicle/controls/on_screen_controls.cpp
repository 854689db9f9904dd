/*
 * Gathers the visible driving controls into one MobileControls value per frame. Update first shows
 * the groups of the current scheme, then lets each control that is active and enabled add its
 * part, and finally stores the sum in the vehicle settings. Disabling the component clears that
 * stored value.
 */
#include "kits/vehicle/controls/on_screen_controls.h"

#include <algorithm>

#include "engine/core/world.h"
#include "kits/vehicle/mobile_controls.h"
#include "kits/vehicle/vehicle_settings.h"

namespace kits {

namespace {

// Skips an empty reference and calls setActive only on a real change, since this runs every frame.
void show(const engine::Live<engine::GameObject>& group, bool on) {
  if (auto* g = group.get(); g && g->activeSelf() != on) g->setActive(on);
}

// Null for a control that is gone, inactive or disabled, so callers need one test.
template <class T>
T* shown(const engine::Live<T>& control) {
  T* c = control.get();
  return c && c->isActiveAndEnabled() ? c : nullptr;
}

}  // namespace

RIGWAY_REGISTER_COMPONENT(OnScreenControls)

void OnScreenControls::describe(engine::TypeBuilder<OnScreenControls>& t) {
  t.field("steeringWheelGroup", &OnScreenControls::steeringWheelGroup);
  t.field("tiltGroup", &OnScreenControls::tiltGroup);
  t.field("touchButtonsGroup", &OnScreenControls::touchButtonsGroup);
  t.field("pedalsGroup", &OnScreenControls::pedalsGroup);
  t.field("wheel", &OnScreenControls::wheel);
  t.field("tilt", &OnScreenControls::tilt);
  t.field("buttons", &OnScreenControls::buttons);
}

void OnScreenControls::showScheme(ControlScheme scheme) {
  show(steeringWheelGroup, scheme == ControlScheme::SteeringWheel);
  show(tiltGroup, scheme == ControlScheme::GyroTilt);
  show(touchButtonsGroup, scheme == ControlScheme::TouchButtons);
  // The pedals serve both the wheel and the tilt scheme; the touch buttons bring their own gas and
  // brake.
  show(pedalsGroup, scheme != ControlScheme::TouchButtons);
}

void OnScreenControls::OnEnable() {
  // Shown at once in the right shape, not one frame late.
  showScheme(vehicleSettings(world()).controlScheme);
}

void OnScreenControls::Update() {
  VehicleSettings& settings = vehicleSettings(world());
  showScheme(settings.controlScheme);
  // Starts from nothing held each frame, because the controls add to it and a released one simply
  // adds nothing.
  MobileControls m;
  if (auto* w = shown(wheel)) w->sample(m, static_cast<float>(world().deltaTime()));
  if (auto* t = shown(tilt)) t->sample(m);
  for (const auto& live : buttons)
    if (auto* b = shown(live)) b->sample(m);
  // Steering is a sum over several controls, so it can pass full lock before this clamp.
  m.steer = std::clamp(m.steer, -1.0f, 1.0f);
  settings.mobileControls = m;
}

// Update no longer runs once disabled, so the last held values would otherwise stay in the
// settings.
void OnScreenControls::OnDisable() {
  vehicleSettings(world()).mobileControls = {};
}

}  // namespace kits
