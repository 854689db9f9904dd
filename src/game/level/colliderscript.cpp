#include "game/level/colliderscript.h"

#include "engine/core/world.h"
#include "engine/physics/collision.h"
#include "game/level/game_manager.h"
#include "game/platform/platform_calls.h"
#include "game/prefs/prefs.h"
#include "game/refs/scene_refs.h"
#include "game/startup/ads_manager.h"

namespace game {

RIGWAY_REGISTER_COMPONENT(colliderscript)

void colliderscript::describe(engine::TypeBuilder<colliderscript>& t) {
  t.field("Gameover", &colliderscript::Gameover);
  t.field("LevelFailText", &colliderscript::LevelFailText);
  t.op("Resetpos", &colliderscript::Resetpos);
}

void colliderscript::Start() {
  prefs::setInt(world(), keys::kFailedChance, 0);
}

// A crash loses the level whatever the checkpoint says: no fail chances are counted here.
void colliderscript::OnCollisionEnter(const engine::Collision& collision) {
  const std::string& tag = collision.gameObject ? collision.gameObject->tag() : collision.tag();
  if (tag != "environment" && tag != "water") return;
  // A crash is one: the truck scraping along the barrier or sinking into the water touches it
  // again and again, and the level is already lost.
  if (crashed_) return;
  crashed_ = true;
  world().log().info("crashed: level failed");
  // The same splash may just have asked for a respawn (the truck's own water rule runs on the
  // same contact); a crash ends the attempt whatever that says, and the respawn would switch
  // the truck off and with it this game-over task.
  if (GameManager::Instance) GameManager::Instance->loseAttempt();
  setShown(LevelFailText, true);
  platform::stopBody(GameManager::liveCurrentTruck(world()));
  startTask(GameOverPanelWithDelay(kGameOverDelay));
  world().setTimeScale(1);
  platform::setMasterVolume(world(), 1);
  platform::setMaxEngineSound(world(), 0);
  platform::setMaxCrashSound(world(), 0);
}

engine::Task colliderscript::GameOverPanelWithDelay(double delay) {
  co_await engine::Seconds(delay);
  setShown(Gameover, true);
  platform::stopPlayerEngine(world());
  AdsManager& ads = AdsManager::Instance(world());
  ads.ShowBannerTop();
  ads.ShowBannerRectangle();
}

void colliderscript::Resetpos() {
  if (!GameManager::Instance) return;
  engine::GameObject* truck = GameManager::Instance->currentTruck();
  engine::GameObject* start =
      GameManager::Instance->startPointAt(prefs::getInt(world(), keys::kSelectedLevelMode1));
  if (!truck || !start) return;
  truck->transform().setPosition(start->transform().position());
  truck->transform().setRotation(start->transform().rotation());
}

}  // namespace game
