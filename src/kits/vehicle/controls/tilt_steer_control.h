// Tilt steering: the device's roll turns the wheels, full lock at fullTiltDegrees, with a small
// dead zone so a device held nearly level drives straight. It reads the DeviceTilt service; the
// widget itself is only a gauge that shows the lean.
#pragma once

#include "engine/core/component.h"
#include "engine/core/live.h"
#include "engine/data/type_builder.h"
#include "engine/ui/rect_transform.h"

namespace kits {

struct MobileControls;

class TiltSteerControl : public engine::Component {
  RIGWAY_COMPONENT(TiltSteerControl)
 public:
  static void describe(engine::TypeBuilder<TiltSteerControl>& t);

  float fullTiltDegrees = 30;
  float deadZoneDegrees = 3;
  // Slides along the gauge with the lean.
  engine::Live<engine::RectTransform> marker;

  // -1 full left .. 1 full right; 0 when nothing reports a tilt.
  float steer() const;
  void sample(MobileControls& out);
};

}  // namespace kits
