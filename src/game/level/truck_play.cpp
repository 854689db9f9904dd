/*
 * Decides how an attempt ends from what the truck touches. Collisions lead through failRule to a
 * respawn request or a lost level, and finish triggers lead through finish to the unlock and the
 * delayed completion panel. Both endings run in two stages: the truck is stopped at once, while
 * the panel, the banners and the hiding of the truck follow after a delay. The failure count,
 * coins and progress live in the saved prefs, which the menu reads as well.
 */
#include "game/level/truck_play.h"

#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "game/level/finish_notice.h"
#include "game/level/game_manager.h"
#include "game/level/level_hud.h"
#include "game/level/spark_controller.h"
#include "game/platform/platform_calls.h"
#include "game/prefs/prefs.h"
#include "game/refs/scene_refs.h"
#include "game/startup/ads_manager.h"

namespace game {

RIGWAY_REGISTER_COMPONENT(TruckPlay)

engine::Live<TruckPlay> TruckPlay::Instance;

void TruckPlay::describe(engine::TypeBuilder<TruckPlay>& t) {
  t.field("Gameover", &TruckPlay::Gameover);
  t.field("LevelComPanel", &TruckPlay::LevelComPanel);
  t.field("LevelcomText", &TruckPlay::LevelcomText);
  t.field("LevelFailText", &TruckPlay::LevelFailText);
  t.classField("Instance", &TruckPlay::Instance);
  t.field("FinishSound", &TruckPlay::FinishSound);
  t.op("Levelcomplete", &TruckPlay::Levelcomplete);
  t.op("Ads1", &TruckPlay::Ads1);
}

void TruckPlay::Start() {
  if (!Instance) Instance = this;
  engine::Store& store = prefs::store(world());
  // Written only when the key is missing, so an existing balance survives each level start.
  if (!prefs::has(store, keys::kCoins.name)) prefs::setInt(store, keys::kCoins, 0);
  // The failure count belongs to one run of the level, so it starts again from zero here.
  prefs::setInt(store, keys::kFailedChance, 0);
}

void TruckPlay::OnEnable() {
  // A respawn that switches the truck off and on passes through here, which lets the next fall
  // count again.
  falling_ = false;
}

void TruckPlay::OnCollisionEnter(const engine::Collision& collision) {
  // The tag comes from the object that was hit when there is one, otherwise from the collision
  // itself.
  const std::string& tag = collision.gameObject ? collision.gameObject->tag() : collision.tag();
  if (tag == "water") failRule();
  if (tag == "Plane") failRule();
}

// One fall, one failure: the contacts that follow the first, until the truck is put back,
// belong to the same splash.
void TruckPlay::failRule() {
  if (falling_) return;
  falling_ = true;
  platform::rumbleSplash(world());
  engine::Store& store = prefs::store(world());
  int failed = prefs::addInt(store, keys::kFailedChance, 1);
  // With the flag at 1, failures 1 and 2 ask for a respawn and failure 3 loses the level. Without
  // it, the first failure already loses.
  if (prefs::getInt(store, keys::kSetCheck) == 1 && failed <= 2) {
    if (GameManager::Instance) GameManager::Instance->raiseRespawnRequest();
  } else {
    loseLevel();
  }
  world().log().infof("failedchance {}", failed);
  world().setTimeScale(1);
  platform::setMasterVolume(world(), 1);
}

// After a loss falling_ stays set, so contacts during the delay before the panel neither count
// again nor start a second panel task.
void TruckPlay::loseLevel() {
  world().log().info("level failed");
  if (GameManager::Instance) GameManager::Instance->loseAttempt();
  setShown(LevelFailText, true);
  platform::stopBody(GameManager::liveCurrentTruck(world()));
  platform::setMaxEngineSound(world(), 0);
  startTask(ShowGameOverPanelWithDelay(kGameOverDelay));
}

engine::Task TruckPlay::ShowGameOverPanelWithDelay(double delay) {
  co_await engine::Seconds(delay);
  setShown(Gameover, true);
  platform::setMasterVolume(world(), 1);
  AdsManager& ads = AdsManager::Instance(world());
  ads.ShowBannerTop();
  ads.ShowBannerRectangle();
  platform::setMaxCrashSound(world(), 0);
  // The truck stays in view through the delay and disappears only once the panel is up.
  setShown(GameManager::liveCurrentTruck(world()), false);
}

// The tag of the volume, not the saved prefs, decides which mode's effect and progress are used.
void TruckPlay::OnTriggerEnter(engine::Collider& other) {
  const std::string& tag = other.gameObject().tag();
  if (tag == "Finish") finish(other, false);
  if (tag == "Finish2") finish(other, true);
}

void TruckPlay::finish(engine::Collider& volume, bool mode2) {
  // Switched off first, so another collider of the truck cannot enter the same volume and finish
  // the level twice.
  volume.gameObject().setActive(false);
  // The clock is read as the line is crossed; the panel that shows the times comes later.
  if (LevelHud* hud = LevelHud::current()) hud->levelFinished();
  if (auto* notice = world().service<FinishNotice>()) notice->tell(world());
  setShown(LevelcomText, true);
  if (sparkController::Instance) {
    if (mode2)
      sparkController::Instance->Spark2();
    else
      sparkController::Instance->Spark();
  } else {
    world().log().error("no live sparkController to light the finish effect");
  }
  // This only schedules the completion panel, so the unlock below is saved before the panel opens.
  finishSequence();
  if (mode2)
    unlockNext(keys::kSelectedLevelMode2, keys::kUnlockLevelMode2, kUnlockBoundMode2);
  else
    unlockNext(keys::kSelectedLevelMode1, keys::kUnlockLevelMode1, kUnlockBoundMode1);
  world().setTimeScale(1);
  platform::setMasterVolume(world(), 1);
}

void TruckPlay::finishSequence() {
  if (FinishSound) FinishSound->play();
  platform::setMaxCrashSound(world(), 0);
  platform::setMaxEngineSound(world(), 0);
  platform::stopBody(GameManager::liveCurrentTruck(world()));
  // Scheduled by name: the string has to stay the same as the one registered in describe.
  Invoke("Levelcomplete", kCompletionDelay);
}

// Only finishing the highest unlocked level unlocks the next one; replaying an older level
// leaves the progress alone.
void TruckPlay::unlockNext(const IntKey& selected, const IntKey& unlocked, int bound) {
  engine::Store& store = prefs::store(world());
  int highest = prefs::getInt(store, unlocked);
  // In mode 1 the bound is 13: finishing level 13 while 13 is the highest raises it to 14, and
  // finishing 14 changes nothing because 14 is past the bound.
  if (prefs::getInt(store, selected) == highest && highest <= bound)
    prefs::addInt(store, unlocked, 1);
}

void TruckPlay::Levelcomplete() {
  world().setTimeScale(0);
  setShown(LevelComPanel, true);
  world().log().info("level complete");
  setShown(GameManager::liveCurrentTruck(world()), false);
  // Paid on each completion, replays included, since the highest-level test in unlockNext covers
  // only the unlock.
  prefs::addInt(world(), keys::kCoins, kCompletionCoins);
  AdsManager& ads = AdsManager::Instance(world());
  ads.ShowBannerTop();
  ads.ShowBannerRectangle();
  // Game time stands still behind the panel, so this interstitial waits for a button that
  // lets the game run again.
  Invoke("Ads1", 1);
}

void TruckPlay::Ads1() {
  AdsManager::Instance(world()).ShowInterstitial();
}

}  // namespace game
