// The sky pass of the GL renderer: a grid over the screen at the far end of the depth range,
// drawn after the solid world, so it only shades the pixels nothing else covered.
#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/render/gl_shader.h"

namespace engine {

class GlTexture;

struct SkyLook {
  Vec3 right, up, forward;  // the camera's axes
  Vec2 tanHalf;             // of the horizontal and vertical field of view
  Color zenith, horizon, ground;
  Vec3 sunDir;
  Color sunColor;
  float cloudCover = 0;
  Vec2 cloudDrift;
  const GlTexture* clouds = nullptr;
};

class GlSky {
 public:
  GlSky() = default;
  ~GlSky();
  GlSky(const GlSky&) = delete;
  GlSky& operator=(const GlSky&) = delete;

  bool init(std::string& error);
  void draw(const SkyLook& look);

 private:
  GlShader shader_;
  unsigned vao_ = 0, vbo_ = 0;
  int count_ = 0;
};

}  // namespace engine
