// The truck's horn: its own audio source, made at start, plays the horn clips in turn on the H
// key or a control; a new press cuts off a horn that still sounds.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/data/type_builder.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace game {

class HornController : public engine::Component {
  RIGWAY_COMPONENT(HornController)
 public:
  static void describe(engine::TypeBuilder<HornController>& t);

  std::vector<std::shared_ptr<engine::AudioClip>> hornSounds;
  engine::Live<engine::AudioSource> hornAudio;
  int currentHornIndex = 0;

  void Start() override;
  void Update() override;
  void PlayNextHorn();
};

}  // namespace game
