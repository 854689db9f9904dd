// Turns a showroom truck of the garage: slowly by itself, and about its vertical axis while a
// finger (or the mouse, which is touch 0 on the desktop) drags sideways across it. Frame time is
// game time, so at time scale 0 the truck stands still.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/data/type_builder.h"

namespace game {

class CarRotation : public engine::Component {
  RIGWAY_COMPONENT(CarRotation)
 public:
  static void describe(engine::TypeBuilder<CarRotation>& t);

  // The steady turn, degrees per second about the local axes.
  engine::Vec3 rotationSpeed;
  // Degrees per pixel of sideways finger movement, per second of frame time.
  float rotationspeed = 10;

  void Update() override;

 private:
  // Whether the first touch, moving this frame, lies over this truck (or one of its parts).
  bool draggedOverTruck(float& dx) const;
};

}  // namespace game
