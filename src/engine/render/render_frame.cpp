#include "engine/render/render_frame.h"

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/sky.h"
#include "engine/render/spot_light.h"
#include "engine/render/track_marks.h"

namespace engine {

RenderFrame RenderFrame::collect(const World& world) {
  // Each from the list the world keeps of its enabled ones, in scene-walk order.
  RenderFrame f;
  f.camera = Camera::main(world);
  f.light = Light::main(world);
  f.sky = Sky::main(world);
  f.meshes = world.enabledComponents<MeshRenderer>();
  f.spotLights = world.enabledComponents<SpotLight>();
  f.emitters = world.enabledComponents<ParticleEmitter>();
  f.marks = world.enabledComponents<TrackMarks>();
  return f;
}

}  // namespace engine
