/*
 * Ends a level on contact: when the object tagged Player enters this trigger, the HUD is told,
 * game time stops, the panel opens and the sound goes silent. Nothing is saved here, so progress
 * and coins stay as they were.
 */
#include "game/level/level_com_script.h"

#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "game/level/level_hud.h"
#include "game/platform/platform_calls.h"
#include "game/refs/scene_refs.h"

namespace game {

RIGWAY_REGISTER_COMPONENT(LevelComScript)

void LevelComScript::describe(engine::TypeBuilder<LevelComScript>& t) {
  t.field("LevelComPanel", &LevelComScript::LevelComPanel);
}

void LevelComScript::OnTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().compareTag("Player")) return;
  // A level without a live HUD still ends; only the report is skipped.
  if (LevelHud* hud = LevelHud::current()) hud->levelFinished();
  world().setTimeScale(0);
  setShown(LevelComPanel, true);
  platform::setMasterVolume(world(), 0);
}

}  // namespace game
