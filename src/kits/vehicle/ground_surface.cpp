/*
 * Registers the ground component and makes its kind a data field.
 */
#include "kits/vehicle/ground_surface.h"

namespace kits {

RIGWAY_REGISTER_COMPONENT(GroundSurface)

void GroundSurface::describe(engine::TypeBuilder<GroundSurface>& t) {
  t.field("kind", &GroundSurface::kind);
}

}  // namespace kits
