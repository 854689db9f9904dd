/*
 * Keeps three marks in step with the vehicle settings by comparing the current control scheme with
 * each mark's own, every frame.
 */
#include "game/menu/scheme_marks.h"

#include "engine/core/world.h"
#include "game/refs/scene_refs.h"
#include "kits/vehicle/vehicle_settings.h"

namespace game {

RIGWAY_REGISTER_COMPONENT(SchemeMarks)

void SchemeMarks::describe(engine::TypeBuilder<SchemeMarks>& t) {
  t.field("wheelMark", &SchemeMarks::wheelMark);
  t.field("tiltMark", &SchemeMarks::tiltMark);
  t.field("buttonsMark", &SchemeMarks::buttonsMark);
}

void SchemeMarks::Update() {
  // Read once per frame, so the three comparisons use the same value and at most one mark shows.
  kits::ControlScheme scheme = kits::vehicleSettings(world()).controlScheme;
  setShown(wheelMark, scheme == kits::ControlScheme::SteeringWheel);
  setShown(tiltMark, scheme == kits::ControlScheme::GyroTilt);
  setShown(buttonsMark, scheme == kits::ControlScheme::TouchButtons);
}

}  // namespace game
