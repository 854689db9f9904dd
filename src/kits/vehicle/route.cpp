/*
 * Makes a route's points and speeds data fields, and carries the points into world space through
 * the route object's transform, keeping their order.
 */
#include "kits/vehicle/route.h"

#include "engine/core/transform.h"

namespace kits {

RIGWAY_REGISTER_COMPONENT(Route)

void Route::describe(engine::TypeBuilder<Route>& t) {
  t.field("points", &Route::points);
  t.field("speeds", &Route::speeds);
  t.field("cruiseSpeed", &Route::cruiseSpeed);
}

std::vector<engine::Vec3> Route::worldPoints() const {
  std::vector<engine::Vec3> out;
  out.reserve(points.size());
  for (const engine::Vec3& p : points)
    out.push_back(transform().transformPoint(p));
  return out;
}

}  // namespace kits
