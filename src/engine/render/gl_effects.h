// Particles and track marks in the GL renderer: rebuilt as camera-facing quads and strips every
// frame into one streamed vertex buffer, blended over the lit world and hazed like it.
#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/gl_shader.h"
#include "engine/render/mat4.h"

namespace engine {

class ParticleEmitter;
class TrackMarks;
struct FrameLighting;

class GlEffects {
 public:
  GlEffects() = default;
  ~GlEffects();
  GlEffects(const GlEffects&) = delete;
  GlEffects& operator=(const GlEffects&) = delete;

  bool init(std::string& error);
  // `right` and `up` are the camera's axes, which particles face.
  void drawMarks(const std::vector<TrackMarks*>& marks, const FrameLighting& l);
  void drawParticles(const std::vector<ParticleEmitter*>& emitters, const FrameLighting& l,
                     Vec3 right, Vec3 up);

 private:
  struct Vertex {
    float x, y, z, u, v, r, g, b, a;
  };

  void begin(const FrameLighting& l, bool soft);
  void quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color ca, Color cb);
  void flush();
  void addParticles(const ParticleEmitter& e, Vec3 right, Vec3 up, Vec3 eye);

  GlShader shader_;
  unsigned vao_ = 0, vbo_ = 0;
  std::vector<Vertex> batch_;
};

}  // namespace engine
