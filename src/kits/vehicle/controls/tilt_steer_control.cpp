/*
 * Maps the device's roll to a steering value and shows it on a gauge. sample calls steer once and
 * uses the result both for the shared controls and for the marker, so the two agree.
 */
#include "kits/vehicle/controls/tilt_steer_control.h"

#include <algorithm>
#include <cmath>

#include "engine/core/world.h"
#include "engine/input/device_tilt.h"
#include "kits/vehicle/mobile_controls.h"

namespace kits {

RIGWAY_REGISTER_COMPONENT(TiltSteerControl)

void TiltSteerControl::describe(engine::TypeBuilder<TiltSteerControl>& t) {
  t.field("fullTiltDegrees", &TiltSteerControl::fullTiltDegrees);
  t.field("deadZoneDegrees", &TiltSteerControl::deadZoneDegrees);
  t.field("marker", &TiltSteerControl::marker);
}

float TiltSteerControl::steer() const {
  const auto* tilt = world().service<engine::DeviceTilt>();
  if (!tilt || !tilt->available()) return 0;
  float roll = tilt->rollDegrees();
  float span = fullTiltDegrees - deadZoneDegrees;
  // A roll that is not finite, or a dead zone as wide as the full tilt, gives 0 rather than a bad
  // division.
  if (!std::isfinite(roll) || span <= 0) return 0;
  // Steering grows from 0 at the edge of the dead zone, without a jump. With 30 and 3 degrees the
  // span is 27, so a roll of -16.5 is 13.5 past the zone and steers -0.5.
  float past = std::max(0.0f, std::fabs(roll) - deadZoneDegrees);
  return std::copysign(std::min(1.0f, past / span), roll);
}

void TiltSteerControl::sample(MobileControls& out) {
  float s = steer();
  out.steer += s;
  auto* m = marker.get();
  auto* own = gameObject().getComponent<engine::RectTransform>();
  // Full lock moves the marker half the gauge's width.
  if (m && own) m->setAnchoredPosition({s * own->sizeDelta.x * 0.5f, 0});
}

}  // namespace kits
