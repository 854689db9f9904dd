// Registers the widget component classes with a type registry.
#pragma once

#include "engine/data/type_info.h"

namespace engine {
void registerUiTypes(TypeRegistry& registry);
}
