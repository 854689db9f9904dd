// The level's own geometry in the GL renderer: the unit shapes and the models of every
// MeshRenderer, drawn into the sun's shadow map, then lit into the frame (solid things first,
// water and glass after). Works out each drawable's placement once a frame and skips what lies
// outside the camera's view, or outside the shadow map's.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/gl_shader.h"
#include "engine/render/gl_shader_sources.h"
#include "engine/render/mat4.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/view_volume.h"

namespace engine {

class FrameSignature;
class GlAssetCache;
class Log;
class GlMesh;
class GlTexture;
struct RenderFrame;

// What every lit draw of a frame shares.
struct FrameLighting {
  Mat4 viewProj;
  Mat4 shadowViewProj;
  Vec3 cameraPos;
  Vec3 sunDir{0.3f, -1, 0.5f};
  Color sunColor{1, 1, 1, 1};
  Color skyAmbient, groundAmbient;
  Color fogColor, zenithColor;
  float fogStart = 0, fogEnd = 0;  // end 0: no haze
  float shadowStrength = 0;
  Frustum shadowVolume;  // what the shadow map covers, when shadowStrength > 0
  float time = 0;
  int spotCount = 0;
  std::array<float, std::size_t{4} * shaders::kMaxSpotLights> spotPos{}, spotDir{}, spotColor{};
};

struct DrawItem {
  const GlMesh* mesh = nullptr;
  const GlTexture* texture = nullptr;
  Surface surface = Surface::Lit;
  Color color, emissive;
  float shininess = 0;
  bool transparent = false;
  bool castShadows = true;
  Mat4 model;
  std::array<float, 9> normalMatrix{};
  Vec3 scale;
  Vec2 uvScale, uvOffset;
  Vec3 centre;
  float radius = 0;
  float depth = 0;  // distance from the camera, for sorting the see-through ones
};

class GlWorldPass {
 public:
  GlWorldPass(Log& log, GlAssetCache& assets, const GlTexture& white);
  ~GlWorldPass();
  bool init(std::string& error);

  // Every drawable of the frame, placed; `eye` is the camera's position.
  void gather(const RenderFrame& frame, Vec3 eye);
  void drawShadows(const ShadowView& view);
  void drawSolid(const FrameLighting& lighting, const Frustum& frustum);
  void drawSeeThrough(const FrameLighting& lighting, const Frustum& frustum);

  std::size_t drawnLastFrame() const { return drawn_; }
  // What the gathered drawables would put on screen, for the renderer's still-frame check.
  void sign(FrameSignature& sig) const;
  // Whether any of them changes by itself as time passes (waves, foam).
  bool moving() const;

 private:
  struct Program {
    GlShader shader;
    int model = -1, normalMatrix = -1, objectScale = -1, uvScale = -1, color = -1, emissive = -1,
        shininess = -1;
    uint64_t frame = 0;  // the frame whose shared uniforms it holds
    bool build(const std::string& defines, std::string& error);
  };

  void addItems(const MeshRenderer& mr, Vec3 eye);
  // The variant a draw needs; null when it cannot be built (said once in the log).
  Program* programFor(const DrawItem& d, const FrameLighting& l);
  void setFrame(Program& p, const FrameLighting& l);
  void drawItem(Program& p, const DrawItem& item);
  void drawList(const std::vector<const DrawItem*>& list, const FrameLighting& l);

  Log& log_;
  GlAssetCache& assets_;
  const GlTexture& white_;
  std::array<std::unique_ptr<GlMesh>, 5> shapes_;
  // By variant bits; a null entry is one that failed to build.
  std::map<int, std::unique_ptr<Program>> programs_;
  uint64_t frame_ = 0;
  GlShader depth_;
  int depthModel_ = -1;
  std::vector<DrawItem> items_;
  std::size_t drawn_ = 0;
};

}  // namespace engine
