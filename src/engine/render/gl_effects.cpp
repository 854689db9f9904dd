/*
 * Batches coloured, textured quads on the CPU and draws them with one shader and one vertex
 * buffer. A draw call runs begin to set the shader's camera and haze values, quad to append
 * triangles to batch_, and flush to upload, draw and empty the batch. Track marks all go out in a
 * single batch, while particles are flushed per emitter because the blend mode can differ between
 * them. init must succeed before anything is drawn.
 */
#include "engine/render/gl_effects.h"

#include <cstddef>

#include <epoxy/gl.h>

#include "engine/render/gl_shader_sources.h"
#include "engine/render/gl_vertex_layout.h"
#include "engine/render/gl_world_pass.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/track_marks.h"

namespace engine {

// The ids stay zero until init creates them, so an object whose shader failed to build deletes
// nothing here.
GlEffects::~GlEffects() {
  if (vbo_) glDeleteBuffers(1, &vbo_);
  if (vao_) glDeleteVertexArrays(1, &vao_);
}

bool GlEffects::init(std::string& error) {
  if (!shader_.build(shaders::kEffectVertex, shaders::kEffectFragment, error)) return false;
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  // Each attribute records the buffer bound at this moment in the vertex array, so vbo_ has to be
  // bound first; later draws then need only the vertex array.
  floatAttribute(0, 3, sizeof(Vertex), offsetof(Vertex, x));
  floatAttribute(1, 2, sizeof(Vertex), offsetof(Vertex, u));
  floatAttribute(2, 4, sizeof(Vertex), offsetof(Vertex, r));
  glBindVertexArray(0);
  return true;
}

void GlEffects::begin(const FrameLighting& l, bool soft) {
  shader_.use();
  shader_.set("uViewProj", l.viewProj);
  shader_.set("uSoft", soft ? 1 : 0);
  shader_.set("uCameraPos", l.cameraPos);
  shader_.set("uFogColor", Vec3{l.fogColor.r, l.fogColor.g, l.fogColor.b});
  float span = l.fogEnd - l.fogStart;
  // The shader gets the inverse of the haze's length: a start of 200 and an end of 700 give 1/500
  // = 0.002. An empty or reversed range sends 0 instead of dividing by zero.
  shader_.set("uFogRange", Vec2{l.fogStart, span > 0 ? 1.0f / span : 0.0f});
  glBindVertexArray(vao_);
}

// a-b at the start (colour ca), d-c at the end (colour cb), texture corners in the same order.
void GlEffects::quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color ca, Color cb) {
  Vertex va{a.x, a.y, a.z, 0, 0, ca.r, ca.g, ca.b, ca.a};
  Vertex vb{b.x, b.y, b.z, 1, 0, ca.r, ca.g, ca.b, ca.a};
  Vertex vc{c.x, c.y, c.z, 1, 1, cb.r, cb.g, cb.b, cb.a};
  Vertex vd{d.x, d.y, d.z, 0, 1, cb.r, cb.g, cb.b, cb.a};
  // Two triangles share the diagonal a-c, so each quad adds six vertices and the corners must be
  // passed in order around its edge.
  batch_.insert(batch_.end(), {va, vb, vc, va, vc, vd});
}

// Expects begin to have bound the shader and vertex array. Uploading replaces the buffer's whole
// storage, so a batch may be larger than the last one; clearing afterwards keeps these quads out
// of the next draw.
void GlEffects::flush() {
  if (batch_.empty()) return;
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch_.size() * sizeof(Vertex)),
               batch_.data(), GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(batch_.size()));
  batch_.clear();
}

void GlEffects::drawMarks(const std::vector<TrackMarks*>& marks, const FrameLighting& l) {
  if (marks.empty()) return;
  begin(l, false);
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Negative offsets pull the marks slightly towards the viewer in depth, so they win against the
  // ground they lie on instead of flickering through it.
  glPolygonOffset(-1.0f, -2.0f);
  for (const TrackMarks* m : marks) {
    Color c = m->color;
    for (const TrackSegment& s : m->segments()) {
      Color from{c.r, c.g, c.b, c.a * s.fromStrength}, to{c.r, c.g, c.b, c.a * s.toStrength};
      quad(s.fromLeft, s.fromRight, s.toRight, s.toLeft, from, to);
    }
  }
  flush();
  glDisable(GL_POLYGON_OFFSET_FILL);
}

void GlEffects::addParticles(const ParticleEmitter& e, Vec3 right, Vec3 up, Vec3 eye) {
  for (const Particle& p : e.particles()) {
    float h = e.sizeOf(p) * 0.5f;
    Color c = e.colorOf(p);
    if (e.stretch > 0 && p.velocity.length() > 0.1f) {
      // A streak from where the particle was `stretch` seconds ago to where it is.
      Vec3 along = p.velocity * e.stretch;
      // The cross product is at right angles to both the motion and the line of sight, which turns
      // the streak's flat side to the eye. It vanishes when the particle flies straight along that
      // line, and the camera's right axis then stands in. A velocity of 10 with a stretch of 0.05
      // gives a tail 0.5 long.
      Vec3 side = along.cross(eye - p.position);
      side = side.length() > 1e-5f ? side.normalized() * h : right * h;
      Vec3 tail = p.position - along;
      quad(tail - side, tail + side, p.position + side, p.position - side, c, c);
      continue;
    }
    Vec3 r = right * h, u = up * h;
    quad(p.position - r - u, p.position + r - u, p.position + r + u, p.position - r + u, c, c);
  }
}

void GlEffects::drawParticles(const std::vector<ParticleEmitter*>& emitters, const FrameLighting& l,
                              Vec3 right, Vec3 up) {
  bool begun = false;
  for (const ParticleEmitter* e : emitters) {
    if (e->particles().empty()) continue;
    // The shader is set up only once an emitter has something to draw, so a frame without
    // particles costs no GL calls but the closing blend reset.
    if (!begun) begin(l, true);
    begun = true;
    // Glowing particles add their light to what is behind them; the others cover it by their
    // alpha.
    glBlendFunc(GL_SRC_ALPHA, e->glow ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    addParticles(*e, right, up, l.cameraPos);
    flush();
  }
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

}  // namespace engine
