// The game's replays: records every level attempt (attempt_recorder.h), keeps the last one that
// ended at a panel, lets the player watch it again from that panel (replay_player.h, against a
// copy of the saved game, so watching changes nothing) or save it as a scenario file
// (replay_text.h), and plays saved replays in scripted runs. A replay whose level has changed
// since is refused with a message, and one that strays from its recorded course is stopped.
// A World service; it hooks the input, the widgets and the frame loop, and goes last among the
// systems so that it sees the widgets' clicks of the frame before it.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "engine/core/live.h"
#include "engine/core/system.h"
#include "game/replay/attempt_recorder.h"
#include "game/replay/replay.h"
#include "game/replay/replay_caption.h"
#include "game/replay/replay_player.h"

namespace engine {
class GameObject;
class Scene;
class World;
}  // namespace engine

namespace game {

class GhostKeeper;

class ReplayDirector : public engine::System {
 public:
  // Frames stepped per picture while skipping to the end of a replay.
  static constexpr int kSkipBatch = 300;

  ReplayDirector(engine::World& world, std::filesystem::path dataDir);
  ~ReplayDirector() override;

  void onInput(engine::World& world) override;
  void onLateUpdate(engine::World& world) override;
  void onSceneBuilt(engine::World& world, const engine::Scene& scene) override;
  void onSceneChanged(engine::World& world) override;

  // The last attempt that ended at the completion or game-over panel.
  const Replay* lastAttempt() const { return last_ ? &*last_ : nullptr; }
  // Starts watching it; false, with what to tell the player, when it cannot be shown.
  bool watchLast(std::string& message);
  bool watching() const { return watch_.has_value(); }
  // While watching: the next frame's recorded time, which the frame must be stepped with.
  double frameTime(double realDt);
  // While watching: the rest of the replay is being stepped through without pictures.
  bool skipping() const { return watch_ && watch_->skip; }
  void skipToEnd();

  // How the last replay watched to its end compared with its run: empty when it ended the same
  // (finish time, clock and truck), else what differed; nullopt before any.
  const std::optional<std::string>& lastWatchDifference() const { return watchDifference_; }

  // Writes the last attempt as a scenario file; the message says where it went or why not.
  bool saveLast(const std::filesystem::path& file, std::string& message);
  std::filesystem::path replayFolder() const { return dataDir_ / "replays"; }
  // A file name in the replay folder for the last attempt, by level and time of day.
  std::filesystem::path nextReplayFile() const;

  // Scripted playback of a saved replay (the scenario words of replay_scenario_commands.cpp).
  void beginScripted(const ReplayStart& start);
  void queueScripted(const ReplayFrame& frame) { player_.queue(frame); }
  void endScripted();
  const ReplayPlayer& player() const { return player_; }

  // Told by the game: the truck crossed the finish line; a script moved the truck.
  void noteFinish(engine::World& world);
  void noteTeleport(engine::Vec3 position);
  // Game seconds from the start of the attempt in play to its finish; < 0 before the finish.
  double finishTime() const { return finishTime_; }

  // The print of a level: taken when its scene was built, else built afresh from its file.
  std::string printOf(int buildIndex, int level, std::string& error);

  GhostKeeper& ghosts() { return *ghosts_; }
  const ReplayCaption& caption() const { return caption_; }

 private:
  struct Watch {
    std::size_t next = 0;
    bool begun = false;
    bool skip = false;
    // The vehicle package's settings as the player had them, given back after the replay.
    int behaviour = 0;
    int scheme = 0;
  };

  void beginAttempt(engine::World& world);
  void hearInput(const engine::InputEvent& e);
  void startWatching(engine::World& world);
  void finishWatching(engine::World& world, const std::string& message);
  std::string differenceFromRun(engine::World& world) const;

  engine::World& world_;
  std::filesystem::path dataDir_;
  AttemptRecorder recorder_;
  ReplayPlayer player_;
  std::optional<Replay> last_;
  std::optional<Watch> watch_;
  std::optional<std::string> watchDifference_;
  bool scripted_ = false;
  // Between the director's input step and its late update, a click is the game's own doing.
  bool inStep_ = false;
  double attemptStart_ = 0;
  double finishTime_ = -1;
  std::map<std::pair<int, int>, std::string> prints_;
  ReplayCaption caption_;
  std::unique_ptr<GhostKeeper> ghosts_;
};

// The world's director, or null in a world without one (a unit test's).
ReplayDirector* replayDirector(engine::World& world);

}  // namespace game
