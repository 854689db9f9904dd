// Registers the component classes of the kits with a type registry.
#pragma once

#include "engine/data/type_info.h"

namespace kits {
void registerKitTypes(engine::TypeRegistry& registry);
}
