// The player truck's contact rules: water and "Plane" contacts fail the attempt (put back at the
// checkpoint twice once it has been passed, else lost), the finish trigger completes the level,
// unlocks the next one and, two seconds later, opens the completion panel and pays the coins.
#pragma once

#include "engine/core/component.h"
#include "engine/data/type_builder.h"

namespace engine {
class AudioSource;
}

namespace game {

struct IntKey;

class TruckPlay : public engine::Component {
  RIGWAY_COMPONENT(TruckPlay)
 public:
  static void describe(engine::TypeBuilder<TruckPlay>& t);

  static constexpr int kCompletionCoins = 500;
  static constexpr double kCompletionDelay = 2;
  static constexpr double kGameOverDelay = 1;
  // The finish unlocks the next level only up to these: 14 and 9 are the last levels.
  static constexpr int kUnlockBoundMode1 = 13;
  static constexpr int kUnlockBoundMode2 = 8;

  engine::Live<engine::GameObject> Gameover;
  engine::Live<engine::GameObject> LevelComPanel;
  engine::Live<engine::GameObject> LevelcomText;
  engine::Live<engine::GameObject> LevelFailText;
  static engine::Live<TruckPlay> Instance;
  engine::Live<engine::AudioSource> FinishSound;

  void Start() override;
  void OnEnable() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnTriggerEnter(engine::Collider& other) override;

  void Levelcomplete();
  void Ads1();

 private:
  void failRule();
  void loseLevel();
  void finish(engine::Collider& volume, bool mode2);
  void finishSequence();
  void unlockNext(const IntKey& selected, const IntKey& unlocked, int bound);
  engine::Task ShowGameOverPanelWithDelay(double delay);

  // Set by the first water or plane contact of a fall; a truck in the water touches it (and the
  // banks) many times over before it is put back or the level ends, and all of that is one
  // failure. Cleared when the truck is switched on again at the checkpoint or the start.
  bool falling_ = false;
};

}  // namespace game
