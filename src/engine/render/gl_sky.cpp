/*
 * Draws the sky as a fixed grid in clip space, with the camera entering only through uniforms.
 * init() compiles the shader and uploads the grid, and has to succeed before draw(). draw() passes
 * on the frame's look, changes the depth state for its one draw call and then sets it to writing
 * with GL_LESS.
 */
#include "engine/render/gl_sky.h"

#include <vector>

#include <epoxy/gl.h>

#include "engine/render/gl_shader_sources.h"
#include "engine/render/gl_texture.h"
#include "engine/render/gl_vertex_layout.h"

namespace engine {

GlSky::~GlSky() {
  if (vbo_) glDeleteBuffers(1, &vbo_);
  if (vao_) glDeleteVertexArrays(1, &vao_);
}

namespace {
constexpr int kColumns = 24, kRows = 14;
}  // namespace

bool GlSky::init(std::string& error) {
  if (!shader_.build(shaders::kSkyVertex, shaders::kSkyFragment, error)) return false;
  // Two triangles per cell of a grid from corner to corner of the screen, in clip space.
  std::vector<float> corners;
  auto at = [&](int c, int r) {
    corners.push_back(-1.0f + 2.0f * static_cast<float>(c) / kColumns);
    corners.push_back(-1.0f + 2.0f * static_cast<float>(r) / kRows);
  };
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < kColumns; ++c) {
      // Both triangles run counter-clockwise, GL's default front face.
      at(c, r), at(c + 1, r), at(c + 1, r + 1);
      at(c, r), at(c + 1, r + 1), at(c, r + 1);
    }
  // Two floats make a corner: 24 * 14 cells of 6 corners give 2016.
  count_ = static_cast<int>(corners.size() / 2);
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(corners.size() * sizeof(float)),
               corners.data(), GL_STATIC_DRAW);
  floatAttribute(0, 2, 2 * sizeof(float), 0);
  glBindVertexArray(0);
  return true;
}

void GlSky::draw(const SkyLook& look) {
  shader_.use();
  shader_.set("uRight", look.right);
  shader_.set("uUp", look.up);
  shader_.set("uForward", look.forward);
  shader_.set("uTanHalf", look.tanHalf);
  shader_.set("uZenithColor", Vec3{look.zenith.r, look.zenith.g, look.zenith.b});
  shader_.set("uHorizonColor", Vec3{look.horizon.r, look.horizon.g, look.horizon.b});
  shader_.set("uGroundColor", Vec3{look.ground.r, look.ground.g, look.ground.b});
  shader_.set("uSunDir", look.sunDir);
  shader_.set("uSunColor", Vec3{look.sunColor.r, look.sunColor.g, look.sunColor.b});
  // Without a cloud texture the cover is 0, so the shader skips its lookup and nothing needs
  // binding.
  shader_.set("uCloudCover", look.clouds ? look.cloudCover : 0.0f);
  shader_.set("uCloudDrift", look.cloudDrift);
  shader_.set("uClouds", 0);
  if (look.clouds) look.clouds->bind(0);
  // The grid lies at depth 1, the usual cleared value, which GL_LESS would reject.
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_FALSE);
  glBindVertexArray(vao_);
  glDrawArrays(GL_TRIANGLES, 0, count_);
  glDepthMask(GL_TRUE);
  glDepthFunc(GL_LESS);
}

}  // namespace engine
