// A road's driving line, kept with the level it belongs to: the points a careful driver follows
// from the start to the end of the road, in the route object's own frame, and where the road
// asks for it the speed to drive there. Nothing draws it; the autopilot and the level checks
// read it.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/data/type_builder.h"

namespace kits {

class Route : public engine::Component {
  RIGWAY_COMPONENT(Route)
 public:
  static void describe(engine::TypeBuilder<Route>& t);

  // The driving line, in order.
  std::vector<engine::Vec3> points;
  // Metres per second at each point; 0 (or a missing entry) means the cruising speed.
  std::vector<float> speeds;
  // Where the road asks for nothing else.
  float cruiseSpeed = 8;

  // The points in world space.
  std::vector<engine::Vec3> worldPoints() const;
  // The speed the route asks for at point i, or 0 when it leaves that to the driver.
  float speedAt(std::size_t i) const { return i < speeds.size() ? speeds[i] : 0.0f; }
};

}  // namespace kits
