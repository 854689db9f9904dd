/*
 * Keeps one ghost file for each mode and level and brings the stored run into the level when its
 * scene opens. sceneChanged gets the track through kept, compares its level print with the
 * director's and sets up a GhostCar; attemptEnded saves a better run and updates cache_, so the
 * next scene change finds it without reading the file. An empty dir_ turns both off.
 */
#include "game/replay/ghost_keeper.h"

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/prefs/prefs.h"
#include "game/replay/ghost_car.h"
#include "game/replay/replay.h"
#include "game/replay/replay_director.h"
#include "game/scenes/build_index.h"

namespace game {

// Levels count from 0 but file names from 1: Mode1 with level 0 gives Mode1-01.ghost.
std::filesystem::path GhostKeeper::fileFor(const std::string& mode, int level) const {
  return dir_ / fmt::format("{}-{:02}.ghost", mode, level + 1);
}

std::shared_ptr<const GhostTrack> GhostKeeper::kept(engine::World& world,
                                                    const std::filesystem::path& file) {
  if (auto it = cache_.find(file); it != cache_.end()) return it->second;
  std::shared_ptr<GhostTrack> track;
  // With an error code, a failed check counts as no file instead of throwing.
  std::error_code ec;
  if (std::filesystem::exists(file, ec)) {
    track = std::make_shared<GhostTrack>();
    std::string error;
    if (!track->load(file, error)) {
      world.log().errorf("ghost: {}; the level rides without one until a run is finished", error);
      track.reset();
    }
  }
  // Null is cached too, so a missing or unreadable file is not tried again until attemptEnded
  // stores a new run.
  cache_[file] = track;
  return track;
}

void GhostKeeper::sceneChanged(engine::World& world, ReplayDirector& director) {
  // Reset before the early returns, so that none of them leaves the previous scene's ghost as the
  // current one.
  current_.reset();
  if (dir_.empty()) return;
  int build = world.currentBuildIndex();
  if (build != scenes::kMode1 && build != scenes::kMode2) return;
  engine::Store& store = prefs::store(world);
  if (prefs::getInt(store, keys::kShowGhost) == 0) return;
  std::string mode = prefs::getString(store, keys::kGameMode);
  if (mode != kMode1 && mode != kMode2) return;
  int level =
      prefs::getInt(store, mode == kMode1 ? keys::kSelectedLevelMode1 : keys::kSelectedLevelMode2);
  auto track = kept(world, fileFor(mode, level));
  if (!track) return;
  std::string error;
  // Poses from a different level layout would not fit this one. The old file stays until the next
  // finished run replaces it.
  if (track->levelPrint != director.printOf(build, level, error)) {
    world.log().info("ghost: the kept ghost was driven on an earlier version of this level");
    return;
  }
  // The scene's own see-through copy of that truck, else a bare ghost that only moves.
  GhostCar* ghost = nullptr;
  for (GhostCar* g : world.findAll<GhostCar>(true))
    if (g->car == track->car) ghost = g;
  if (!ghost) ghost = &world.createObject("Ghost").addComponent<GhostCar>();
  // Must precede setTrack, which places the ghost at once from this time.
  ghost->startTime = world.time();
  ghost->setTrack(track);
  ghost->gameObject().setActive(true);
  current_ = ghost;
}

void GhostKeeper::attemptEnded(engine::World& world, const Replay& replay,
                               const GhostTrack& track) {
  if (dir_.empty() || replay.end.outcome != ReplayEnd::Outcome::Finished ||
      replay.end.finishTime <= 0 || track.empty())
    return;
  auto file = fileFor(replay.start.gameMode, replay.start.level);
  auto old = kept(world, file);
  // A tie keeps the old ghost: 61.5 s does not replace 61.5 s. If the prints differ, the new run
  // wins even when it is slower.
  if (old && old->levelPrint == track.levelPrint && old->finishTime <= replay.end.finishTime)
    return;
  std::string error;
  if (!track.save(file, error)) {
    world.log().errorf("ghost: {}", error);
    return;
  }
  // Stores a copy, because the recorder clears its own track at the next begin. A ghost already
  // driving keeps the old track through its shared pointer.
  cache_[file] = std::make_shared<GhostTrack>(track);
  world.log().infof("ghost: the run of {:.2f} s is the new ghost of {} level {}",
                    replay.end.finishTime, replay.start.gameMode, replay.start.level + 1);
}

}  // namespace game
