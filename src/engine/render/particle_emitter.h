// Short-lived specks in the world: spray, dust, sparks. An emitter throws particles from its
// object (or from any point it is given) and moves them on with gravity and drag in game time, so
// they stand still while the game is paused. Particles live in world space: dust stays where the
// truck raised it. The renderer draws them as soft discs facing the camera, streaked along their
// motion when `stretch` is set. Nothing here depends on a window: headless runs move them too.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/data/type_builder.h"

namespace engine {

struct Particle {
  Vec3 position;
  Vec3 velocity;
  float age = 0;
  float lifetime = 1;
};

class ParticleEmitter : public Component {
  RIGWAY_COMPONENT(ParticleEmitter)
 public:
  static void describe(TypeBuilder<ParticleEmitter>& t);

  Color color{1, 1, 1, 1};
  Color endColor{1, 1, 1, 0};
  float size = 0.4f;  // metres across, at birth and at the end
  float endSize = 1.2f;
  float lifetime = 1;  // seconds; each particle lives 0.6 to 1 times this
  float speed = 3;     // metres per second at birth
  // 0 throws along `direction` only, 1 in every direction.
  float spread = 0.3f;
  Vec3 direction{0, 1, 0};  // in the object's frame
  float gravity = 0;        // times the world's pull
  float drag = 0;           // share of the speed lost per second
  int maxParticles = 200;
  // Particles per second from the object while `emitting`.
  float rate = 0;
  bool emitting = false;
  // Added to what lies behind (sparks, glints) instead of covering it (dust, spray).
  bool glow = false;
  // Seconds of motion a particle is drawn long (a streak); 0 for round specks.
  float stretch = 0;

  // Throws `count` particles from `position`, on top of `baseVelocity` (a moving truck's own).
  void emitAt(Vec3 position, Vec3 baseVelocity, int count);
  // From the object itself.
  void emit(int count) { emitAt(transform().position(), {}, count); }
  void Emit(int count) { emit(count); }
  void simulate(float dt);
  void clear() { particles_.clear(); }

  const std::vector<Particle>& particles() const { return particles_; }
  // The colour and size of a particle at its age.
  Color colorOf(const Particle& p) const;
  float sizeOf(const Particle& p) const;

  void Update() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  float random();  // 0..1, the same sequence on every run
  Vec3 randomDirection(Vec3 axis);

  std::vector<Particle> particles_;
  float owed_ = 0;  // a part particle carried to the next frame by a slow rate
  uint32_t seed_ = 0x9e3779b9u;
};

}  // namespace engine
