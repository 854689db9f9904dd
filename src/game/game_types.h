// Registers the game's component classes with a type registry.
#pragma once

#include "engine/data/type_info.h"

namespace game {
void registerGameTypes(engine::TypeRegistry& registry);
}
