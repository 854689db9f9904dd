/*
 * Adds four component types to the registry it is given; Sky, SpotLight and TrackMarks use
 * RIGWAY_REGISTER_COMPONENT in their own files instead.
 */
#include "engine/render/render_types.h"

#include "engine/render/camera.h"
#include "engine/render/chase_camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"

namespace engine {

void registerRenderTypes(TypeRegistry& registry) {
  registry.add<Camera>();
  registry.add<MeshRenderer>();
  registry.add<Light>();
  registry.add<ChaseCamera>();
}

}  // namespace engine
