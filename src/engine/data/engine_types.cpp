/*
 * Passes the caller's registry to the physics, audio, widget and rendering registration functions
 * in turn, keeping no state of its own.
 */
#include "engine/data/engine_types.h"

#include "engine/audio/audio_types.h"
#include "engine/physics/physics_types.h"
#include "engine/render/render_types.h"
#include "engine/ui/ui_types.h"

namespace engine {

void registerEngineTypes(TypeRegistry& registry) {
  registerPhysicsTypes(registry);
  registerAudioTypes(registry);
  registerUiTypes(registry);
  registerRenderTypes(registry);
}

}  // namespace engine
