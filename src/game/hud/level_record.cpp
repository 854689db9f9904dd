/*
 * Takes the finish time of a level, compares it with the saved best for the current mode and
 * level, and fills the completion captions. The mode picks which saved level index is used, and
 * the two together form the store key.
 */
#include "game/hud/level_record.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/text.h"
#include "game/prefs/prefs.h"
#include "game/refs/scene_refs.h"

namespace game {

RIGWAY_REGISTER_COMPONENT(LevelRecord)

engine::Live<LevelRecord> LevelRecord::Instance;

void LevelRecord::describe(engine::TypeBuilder<LevelRecord>& t) {
  t.field("timeText", &LevelRecord::timeText);
  t.field("bestText", &LevelRecord::bestText);
  t.field("newBest", &LevelRecord::newBest);
  t.classField("Instance", &LevelRecord::Instance);
  t.field("recorded", &LevelRecord::recorded_);
}

void LevelRecord::Start() {
  if (!Instance) Instance = this;
}

std::string LevelRecord::format(float seconds) {
  // Rounding to whole tenths comes before the split, so a carry reaches the minutes: 59.96 s
  // becomes 600 tenths and reads 1:00.0, not 0:60.0.
  int tenths = static_cast<int>(std::lround(std::max(0.0f, seconds) * 10));
  return fmt::format("{}:{:02}.{}", tenths / 600, tenths / 10 % 60, tenths % 10);
}

void LevelRecord::record(float seconds) {
  if (recorded_) return;
  std::string mode = prefs::getString(world(), keys::kGameMode);
  int m = mode == kMode1 ? 1 : mode == kMode2 ? 2 : 0;
  if (m == 0) return;
  // Set after the mode check, so a call without a known mode does not use up the one recording.
  recorded_ = true;
  int level =
      prefs::getInt(world(), m == 1 ? keys::kSelectedLevelMode1 : keys::kSelectedLevelMode2);
  std::string key = keys::bestTimeKey(m, level);
  engine::Store& store = prefs::store(world());
  bool first = !prefs::has(store, key.c_str());
  float best = prefs::getFloat(store, FloatKey{key.c_str(), 0.0f});
  // A saved time the game could not have written (none, or not a number) counts as no record.
  bool usable = !first && std::isfinite(best) && best > 0;
  // An equal time is not a new best, so the saved value stays.
  bool faster = !usable || seconds < best;
  if (faster) {
    prefs::setFloat(store, FloatKey{key.c_str(), 0.0f}, seconds);
    best = seconds;
  }
  world().log().infof("level time {:.2f} s, best {:.2f} s{}", seconds, best,
                      faster ? " (new best)" : "");
  if (auto* t = timeText.get()) t->setText("TIME " + format(seconds));
  if (auto* t = bestText.get()) t->setText("BEST " + format(best));
  setShown(newBest, faster);
}

}  // namespace game
