/*
 * Holds the component definition of ContactSpy that the physics tests share.
 */
#include "engine/physics/physics_fixture.h"

namespace physics_test {
RIGWAY_DEFINE_COMPONENT(ContactSpy)
}
