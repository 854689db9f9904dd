/*
 * Hands the panel's two named actions to the world's ReplayDirector and shows its answer in the
 * status text, when one is set.
 */
#include "game/replay/replay_panel.h"

#include "engine/core/world.h"
#include "engine/ui/text.h"
#include "game/replay/replay_director.h"

namespace game {

RIGWAY_REGISTER_COMPONENT(ReplayPanel)

void ReplayPanel::describe(engine::TypeBuilder<ReplayPanel>& t) {
  t.field("status", &ReplayPanel::status);
  t.op("WatchReplay", &ReplayPanel::WatchReplay);
  t.op("SaveReplay", &ReplayPanel::SaveReplay);
}

// Clears the line left from the last time the panel was shown.
void ReplayPanel::OnEnable() {
  say("");
}

void ReplayPanel::say(const std::string& line) {
  if (status) status->setText(line);
}

void ReplayPanel::WatchReplay() {
  ReplayDirector* d = replayDirector(world());
  // Shown as it stands when the world has no director.
  std::string message = "Replays are not kept in this game.";
  if (d && d->watchLast(message)) message.clear();
  say(message);
}

void ReplayPanel::SaveReplay() {
  ReplayDirector* d = replayDirector(world());
  std::string message = "Replays are not kept in this game.";
  if (d) d->saveLast(d->nextReplayFile(), message);
  say(message);
}

}  // namespace game
