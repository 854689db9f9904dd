// What a truck throws up and leaves behind, and the tyres' own sound: dust behind the wheels on
// dirt, sand and grass; skid marks and a squeal where the tyres slide; a splash and its sound when
// the truck meets water; sparks where it strikes something hard. Sits beside the TruckController
// and only watches it: nothing here changes how the truck drives.
#pragma once

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/live.h"
#include "engine/data/type_builder.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/track_marks.h"

namespace kits {

class GroundSurface;
class TruckController;

class TruckEffects : public engine::Component {
  RIGWAY_COMPONENT(TruckEffects)
 public:
  static void describe(engine::TypeBuilder<TruckEffects>& t);

  engine::Live<engine::ParticleEmitter> dust;
  engine::Live<engine::ParticleEmitter> splash;
  engine::Live<engine::ParticleEmitter> sparks;
  engine::Live<engine::TrackMarks> skidMarks;
  engine::Live<engine::AudioSource> tyreSound;
  engine::Live<engine::AudioSource> splashSound;
  // Contacts with objects of this tag splash.
  std::string splashTag = "water";
  // Closing speed (m/s) above which a knock throws sparks.
  float sparkSpeed = 4;
  // Sideways speed (m/s) above which the tyres slide.
  float slideSpeed = 2.2f;

  // This frame's state, for tests and the HUD: sliding tyres, and the ground's kind ("" when
  // the truck stands on nothing the kit knows).
  bool sliding() const { return sliding_; }
  const std::string& groundKind() const { return groundKind_; }

  void Update() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnDisable() override;

 private:
  const GroundSurface* groundBelow() const;
  void throwDust(const TruckController& truck, engine::Vec3 velocity, float dt);
  void markSlides(const TruckController& truck, engine::Vec3 velocity);
  void squeal(float slide);
  engine::Vec3 wheelContact(const TruckController& truck, int wheel) const;

  // The ground under the truck is looked up with a ray ten times a second, not every frame:
  // dust that starts a tenth of a second late shows nothing, and the ray is the dearest part
  // of a frame's effects.
  static constexpr double kGroundCheckEvery = 0.1;

  bool sliding_ = false;
  std::string groundKind_;
  bool groundDusty_ = false;
  double groundCheckedAt_ = -1e9;
  float dustOwed_ = 0;
  double lastSplash_ = -1e9;
};

}  // namespace kits
