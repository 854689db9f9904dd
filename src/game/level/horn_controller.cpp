/*
 * Steps through a list of horn clips, one per press, on a single audio source that Start adds, so
 * PlayNextHorn does nothing before Start has run or while the list is empty.
 */
#include "game/level/horn_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "game/controls/game_actions.h"

namespace game {

RIGWAY_REGISTER_COMPONENT(HornController)

void HornController::describe(engine::TypeBuilder<HornController>& t) {
  t.field("hornSounds", &HornController::hornSounds);
  t.field("hornAudio", &HornController::hornAudio);
  t.field("currentHornIndex", &HornController::currentHornIndex);
  t.op("PlayNextHorn", &HornController::PlayNextHorn);
}

void HornController::Start() {
  hornAudio = &gameObject().addComponent<engine::AudioSource>();
}

void HornController::Update() {
  if (actionDown(world(), GameAction::kHorn)) PlayNextHorn();
}

void HornController::PlayNextHorn() {
  if (hornSounds.empty() || !hornAudio) return;
  int count = static_cast<int>(hornSounds.size());
  // The index is a registered field and may arrive with a value that does not fit the list.
  if (currentHornIndex < 0 || currentHornIndex >= count) {
    world().log().errorf("HornController: horn index {} lies outside the {} clips; starting over",
                         currentHornIndex, count);
    currentHornIndex = 0;
  }
  hornAudio->setClip(hornSounds[static_cast<std::size_t>(currentHornIndex)]);
  hornAudio->play();
  // Wraps at the end: three clips play as 0, 1, 2 and then 0 again.
  currentHornIndex = (currentHornIndex + 1) % count;
}

}  // namespace game
