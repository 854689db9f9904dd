/*
 * Sets up the level from the saved mode, level and car, then serves as the shared point for the
 * truck, the start points and the respawn state. Start does the set-up before it publishes
 * Instance and shows the truck. There are two ways back onto the road: positionset raises a flag
 * that checkPoint answers, while resetposition hides the truck and lets Reset place it directly.
 * Both depend on the saved "setcheck".
 */
#include "game/level/game_manager.h"

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/device/device.h"
#include "engine/ui/text.h"
#include "game/level/check_point.h"
#include "game/level/level_hud.h"
#include "game/platform/platform_calls.h"
#include "game/prefs/prefs.h"
#include "game/refs/scene_refs.h"

namespace game {

RIGWAY_REGISTER_COMPONENT(GameManager)

engine::Live<GameManager> GameManager::Instance;

void GameManager::describe(engine::TypeBuilder<GameManager>& t) {
  t.classField("Instance", &GameManager::Instance);
  t.field("cars", &GameManager::cars);
  t.field("startlevelpostion", &GameManager::startlevelpostion);
  t.field("levels", &GameManager::levels);
  t.field("Levelno", &GameManager::Levelno);
  t.field("checkpoints", &GameManager::checkpoints);
  t.field("checkedPoint", &GameManager::checkedPoint);
  t.field("instructionText", &GameManager::instructionText);
  t.field("letterDelay", &GameManager::letterDelay);
  t.field("levelInstructions", &GameManager::levelInstructions);
  t.field("InstructionPanel", &GameManager::InstructionPanel);
  t.op("positionset", &GameManager::positionset);
  t.op("resetposition", &GameManager::resetposition);
  t.op("Reset", &GameManager::Reset);
}

void GameManager::Start() {
  std::string mode = prefs::getString(world(), keys::kGameMode);
  if (mode == kMode1) setUpMode(prefs::getInt(world(), keys::kSelectedLevelMode1), true);
  if (mode == kMode2) setUpMode(prefs::getInt(world(), keys::kSelectedLevelMode2), false);
  if (auto* device = platform::device(world()))
    device->setSleepTimeout(engine::Device::kNeverSleep);
  // Instance is published only after the set-up, which therefore works on this object's own fields
  // and never through Instance.
  checkpoints = false;
  if (!Instance) Instance = this;
  setShown(currentTruck(), true);
  prefs::setInt(world(), keys::kFailedChance, 0);
}

// Mode 1 places the truck before it switches the level on, mode 2 the other way round; neither
// order shows, since the truck stays hidden until the end of the set-up.
void GameManager::setUpMode(int levelIndex, bool mode1) {
  engine::GameObject* level = checkedEntry(world(), levels, levelIndex, "GameManager levels");
  if (mode1) placeAt(startPointAt(levelIndex));
  setShown(level, true);
  if (!mode1) placeAt(startPointAt(levelIndex));
  // Widened before adding 1, so that even the largest int cannot overflow; index 0 reads "Level
  // 1".
  if (Levelno) Levelno->setText("Level " + std::to_string(static_cast<long long>(levelIndex) + 1));
  // Only mode 1 opens the panel, because DisplayInstructions, which closes it again, runs only in
  // that mode.
  setShown(InstructionPanel, mode1);
  if (mode1) startTask(DisplayInstructions());
}

void GameManager::placeAt(engine::GameObject* point) {
  engine::GameObject* truck = currentTruck();
  // With no truck or no point, the truck keeps the pose it has.
  if (!truck || !point) return;
  truck->transform().setPositionAndRotation(point->transform().position(),
                                            point->transform().rotation());
}

// The saved index is read on every call and nothing is cached, so a changed "CurrentCar" takes
// effect at once.
engine::GameObject* GameManager::currentTruck() {
  return checkedEntry(world(), cars, prefs::getInt(world(), keys::kCurrentCar),
                      "GameManager cars (saved \"CurrentCar\")");
}

int GameManager::selectedLevelIndex() {
  std::string mode = prefs::getString(world(), keys::kGameMode);
  if (mode == kMode1) return prefs::getInt(world(), keys::kSelectedLevelMode1);
  if (mode == kMode2) return prefs::getInt(world(), keys::kSelectedLevelMode2);
  return -1;
}

// When the saved mode is neither of the two, the index is -1, which is out of range and gives
// null.
engine::GameObject* GameManager::startPoint() {
  return startPointAt(selectedLevelIndex());
}

engine::GameObject* GameManager::startPointAt(int levelIndex) {
  return checkedEntry(world(), startlevelpostion, levelIndex,
                      "GameManager startlevelpostion (saved level index)");
}

engine::GameObject* GameManager::liveCurrentTruck(engine::World& world) {
  if (!Instance) {
    world.log().error("no live GameManager: there is no current truck");
    return nullptr;
  }
  return Instance->currentTruck();
}

namespace {
// Bytes of the UTF-8 character that starts at `at`, so a letter is never split.
std::size_t characterLength(const std::string& text, std::size_t at) {
  // Starts one byte on, so the result is at least 1 and the typing loop always advances. Bytes of
  // the form 10xxxxxx continue a character: for "é", stored as C3 A9, the second byte matches and
  // the length is 2.
  std::size_t end = at + 1;
  while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
    ++end;
  return end - at;
}

// The typewriter keeps the pace of 16-bit text units: a character beyond the basic plane (four
// bytes here) counts as two, a surrogate pair. It appears whole at its first step, since half a
// pair shows nothing of its own.
int textUnits(std::size_t characterBytes) {
  return characterBytes == 4 ? 2 : 1;
}
}  // namespace

engine::Task GameManager::DisplayInstructions() {
  int selected = prefs::getInt(world(), keys::kSelectedLevelMode1);
  for (int level = 0; level <= kLastInstructionIndex; ++level) {
    // Lets at most one pass through: the selected level, if it lies between 0 and
    // kLastInstructionIndex.
    if (level != selected) continue;
    if (static_cast<std::size_t>(level) >= levelInstructions.size()) {
      world().log().errorf("GameManager levelInstructions: no instruction for level {} ({} given)",
                           level, levelInstructions.size());
      continue;
    }
    // A copy, so the text being typed does not depend on the list staying unchanged across the
    // waits.
    std::string instruction = levelInstructions[static_cast<std::size_t>(level)];
    std::string shown;
    if (instructionText) instructionText->setText(shown);
    for (std::size_t at = 0; at < instruction.size();) {
      std::size_t length = characterLength(instruction, at);
      shown += instruction.substr(at, length);
      at += length;
      if (instructionText) instructionText->setText(shown);
      // A four-byte emoji waits twice, 0.2 s at the default delay of 0.1; other characters wait
      // once.
      for (int unit = 0; unit < textUnits(length); ++unit)
        co_await engine::Seconds(letterDelay);
    }
    co_await engine::Seconds(kPauseAfterInstruction);
    // Looked up after the waits rather than held across them, since the HUD may have gone in the
    // meantime.
    if (LevelHud* hud = LevelHud::current()) hud->instructionShown();
    setShown(InstructionPanel, false);
  }
}

void GameManager::raiseRespawnRequest() {
  if (!attemptLost_) checkpoints = true;
}

void GameManager::loseAttempt() {
  // Nothing in this class sets it back to false, so a new attempt needs a new GameManager, as a
  // scene load brings.
  attemptLost_ = true;
  checkpoints = false;
}

void GameManager::positionset() {
  if (prefs::getInt(world(), keys::kSetCheck) != 1) return;
  raiseRespawnRequest();
  world().log().info("respawn at the checkpoint requested");
}

// Hides the truck at once; Reset shows and places it after kResetDelay.
void GameManager::resetposition() {
  setShown(currentTruck(), false);
  Invoke("Reset", kResetDelay);
}

void GameManager::Reset() {
  engine::GameObject* truck = currentTruck();
  if (!truck) return;
  truck->setActive(true);
  // The checkpoint counts only if it was passed and the saved "failedchance" is not 30. With
  // "setcheck" 1, a count of 5 leads to the checkpoint and a count of 30 to the start point.
  bool toStart = prefs::getInt(world(), keys::kSetCheck) != 1 ||
                 prefs::getInt(world(), keys::kFailedChance) == 30;
  if (!toStart && !checkPoint::Instance) {
    world().log().error(
        "GameManager Reset: a checkpoint was passed but no checkPoint is live; "
        "the truck goes back to the start point");
    toStart = true;
  }
  if (!toStart) {
    // Takes the checkpoint's present pose, not the `spawnpoint` it recorded.
    truck->transform().setPositionAndRotation(checkPoint::Instance->transform().position(),
                                              checkPoint::Instance->transform().rotation());
    return;
  }
  std::string mode = prefs::getString(world(), keys::kGameMode);
  // With a saved mode that is neither of the two, the truck is shown again where it was.
  if (mode == kMode1) placeAt(startPointAt(prefs::getInt(world(), keys::kSelectedLevelMode1)));
  if (mode == kMode2) placeAt(startPointAt(prefs::getInt(world(), keys::kSelectedLevelMode2)));
}

}  // namespace game
