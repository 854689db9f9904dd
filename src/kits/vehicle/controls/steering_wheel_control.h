// The on-screen steering wheel: a finger that goes down on the wheel grabs it and turns it by
// going round its centre, as a real wheel is turned by its rim. Let go, it springs back to the
// centre. Its picture turns with it, and a rim marker (a child widget), where there is one, shows
// how far it is turned.
#pragma once

#include <optional>

#include "engine/core/component.h"
#include "engine/core/live.h"
#include "engine/data/type_builder.h"
#include "engine/ui/rect_transform.h"

namespace kits {

struct MobileControls;

class SteeringWheelControl : public engine::Component {
  RIGWAY_COMPONENT(SteeringWheelControl)
 public:
  static void describe(engine::TypeBuilder<SteeringWheelControl>& t);

  float maxWheelAngle = 180;  // degrees each way at full lock
  float returnSpeed = 360;    // degrees per second back to the centre once let go
  engine::Live<engine::RectTransform> marker;
  // The wheel's picture, turned with the wheel (clockwise on screen for a right turn).
  engine::Live<engine::GameObject> wheelImage;

  // Degrees, positive turned clockwise (to the right).
  float wheelAngle() const { return angle_; }
  bool grabbed() const { return finger_.has_value(); }
  // Follows the grabbing finger (or springs back) and adds the steering to `out`.
  void sample(MobileControls& out, float dt);

  void OnDisable() override;

 private:
  // The finger's bearing around the wheel's centre, clockwise from straight up; empty when the
  // finger is too near the centre to tell.
  std::optional<float> bearing(engine::Vec2 screenPos) const;
  void follow(float dt);
  void placeMarker();

  std::optional<int> finger_;
  float lastBearing_ = 0;
  float angle_ = 0;
};

}  // namespace kits
