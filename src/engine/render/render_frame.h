// What one frame of the level holds for the renderer, from the lists the world keeps of enabled
// components (no search of the scene): the camera, the sun and the sky, and every enabled
// drawable, light and effect on an active object. Pure CPU, shared by the GL passes.
#pragma once

#include <vector>

namespace engine {

class World;
class Camera;
class Light;
class Sky;
class MeshRenderer;
class SpotLight;
class ParticleEmitter;
class TrackMarks;

struct RenderFrame {
  Camera* camera = nullptr;
  Light* light = nullptr;
  Sky* sky = nullptr;
  std::vector<MeshRenderer*> meshes;
  std::vector<SpotLight*> spotLights;
  std::vector<ParticleEmitter*> emitters;
  std::vector<TrackMarks*> marks;

  static RenderFrame collect(const World& world);
};

}  // namespace engine
