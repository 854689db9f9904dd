// Registers the rendering components (Camera, MeshRenderer, Light, ChaseCamera) by the names the
// scene files use.
#pragma once

#include "engine/data/type_info.h"

namespace engine {
void registerRenderTypes(TypeRegistry& registry);
}
