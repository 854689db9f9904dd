/*
 * Throws, moves and removes particles kept in one list. Update first moves and ages the living
 * ones, then adds what the rate calls for, so those new ones first move on the next Update. Every
 * new particle passes through emitAt, which keeps to `maxParticles`; colorOf and sizeOf work out
 * the look from the age and store nothing.
 */
#include "engine/render/particle_emitter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace engine {

RIGWAY_REGISTER_COMPONENT(ParticleEmitter)

void ParticleEmitter::describe(TypeBuilder<ParticleEmitter>& t) {
  t.field("color", &ParticleEmitter::color);
  t.field("endColor", &ParticleEmitter::endColor);
  t.field("size", &ParticleEmitter::size);
  t.field("endSize", &ParticleEmitter::endSize);
  t.field("lifetime", &ParticleEmitter::lifetime);
  t.field("speed", &ParticleEmitter::speed);
  t.field("spread", &ParticleEmitter::spread);
  t.field("direction", &ParticleEmitter::direction);
  t.field("gravity", &ParticleEmitter::gravity);
  t.field("drag", &ParticleEmitter::drag);
  t.field("maxParticles", &ParticleEmitter::maxParticles);
  t.field("rate", &ParticleEmitter::rate);
  t.field("emitting", &ParticleEmitter::emitting);
  t.field("glow", &ParticleEmitter::glow);
  t.field("stretch", &ParticleEmitter::stretch);
  t.op("Emit", &ParticleEmitter::Emit);
}

float ParticleEmitter::random() {
  // xorshift32: cheap, and the same on every machine, so scripted runs repeat exactly.
  seed_ ^= seed_ << 13;
  seed_ ^= seed_ >> 17;
  seed_ ^= seed_ << 5;
  // The top 24 bits fit a float exactly, so the result runs from 0 to just under 1. The state must
  // not be zero, since the shifts would then yield zero for ever.
  return static_cast<float>(seed_ >> 8) / static_cast<float>(1u << 24);
}

Vec3 ParticleEmitter::randomDirection(Vec3 axis) {
  Vec3 any;
  // Points outside the unit ball are drawn again, as normalizing a cube's corners would favour the
  // diagonals. Points almost at the centre go too, having no dependable direction.
  do {
    any = {random() * 2 - 1, random() * 2 - 1, random() * 2 - 1};
  } while (any.length() > 1 || any.length() < 1e-3f);
  any = any.normalized();
  float s = std::clamp(spread, 0.0f, 1.0f);
  Vec3 d = axis * (1 - s) + any * s;
  // At a spread of 0.5 a random direction opposite to the axis cancels it, leaving nothing to
  // normalize; the random one is used then.
  return d.length() > 1e-4f ? d.normalized() : any;
}

void ParticleEmitter::emitAt(Vec3 position, Vec3 baseVelocity, int count) {
  Vec3 axis = transform().transformDirection(direction).normalized();
  if (axis.length() < 0.5f) axis = Vec3::up();
  // With 200 allowed, 190 alive and 30 asked for, 10 are thrown and the rest are dropped, not
  // queued.
  int room = std::max(0, maxParticles - static_cast<int>(particles_.size()));
  for (int i = 0; i < std::min(count, room); ++i) {
    Particle p;
    p.position = position;
    p.velocity = baseVelocity + randomDirection(axis) * (speed * (0.6f + 0.4f * random()));
    // The floor keeps colorOf and sizeOf from dividing by zero when `lifetime` is 0.
    p.lifetime = std::max(0.01f, lifetime * (0.6f + 0.4f * random()));
    particles_.push_back(p);
  }
}

void ParticleEmitter::simulate(float dt) {
  if (dt <= 0) return;
  Vec3 pull = Vec3{0, -9.81f, 0} * gravity;
  // Held at zero so that a long step stops a particle rather than reversing it: drag 3 over 0.5 s
  // would give -0.5.
  float keep = std::max(0.0f, 1.0f - drag * dt);
  for (Particle& p : particles_) {
    p.age += dt;
    p.velocity = (p.velocity + pull * dt) * keep;
    p.position += p.velocity * dt;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

void ParticleEmitter::Update() {
  float dt = static_cast<float>(world().deltaTime());
  simulate(dt);
  if (!emitting || rate <= 0) {
    // Drops the part particle, so emission starts from nothing when it is switched on again.
    owed_ = 0;
    return;
  }
  // At rate 30 and steps of 0.02 s this reaches 0.6, then 1.2: one particle leaves on the second
  // frame and 0.2 is carried on.
  owed_ += rate * dt;
  int n = static_cast<int>(owed_);
  owed_ -= static_cast<float>(n);
  if (n > 0) emit(n);
}

Color ParticleEmitter::colorOf(const Particle& p) const {
  float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
  return {color.r + (endColor.r - color.r) * t, color.g + (endColor.g - color.g) * t,
          color.b + (endColor.b - color.b) * t, color.a + (endColor.a - color.a) * t};
}

float ParticleEmitter::sizeOf(const Particle& p) const {
  float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
  return size + (endSize - size) * t;
}

// Listed while enabled, so the renderer finds it each frame without searching the scene.
void ParticleEmitter::OnEnable() {
  world().keepEnabled(*this, true);
}

void ParticleEmitter::OnDisable() {
  world().keepEnabled(*this, false);
  // Enabling again starts with no old particles.
  clear();
}

}  // namespace engine
