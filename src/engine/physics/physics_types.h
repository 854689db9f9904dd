// Registers the physics component classes with a type registry.
#pragma once

#include "engine/data/type_info.h"

namespace engine {
void registerPhysicsTypes(TypeRegistry& registry);
}
