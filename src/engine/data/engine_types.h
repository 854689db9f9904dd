// Registers every component class of the engine (physics, widgets, audio, rendering).
#pragma once

#include "engine/data/type_info.h"

namespace engine {
void registerEngineTypes(TypeRegistry& registry);
}
