// Keeps each level's ghost: the track of its best finished run, in the data folder
// (ghosts/Mode1-03.ghost). When a level scene comes in and the setting has ghosts on, the level's
// ghost rides along, provided it was driven on the level as it is now. A finish faster than the
// kept ghost's, or the first one, becomes the new ghost.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/core/live.h"
#include "game/replay/ghost_track.h"

namespace engine {
class World;
}

namespace game {

class GhostCar;
class ReplayDirector;
struct Replay;

class GhostKeeper {
 public:
  // Without a data folder (a test's memory store) nothing is kept.
  explicit GhostKeeper(const std::filesystem::path& dataDir)
      : dir_(dataDir.empty() ? dataDir : dataDir / "ghosts") {}

  void sceneChanged(engine::World& world, ReplayDirector& director);
  void attemptEnded(engine::World& world, const Replay& replay, const GhostTrack& track);

  std::filesystem::path fileFor(const std::string& mode, int level) const;
  // The ghost riding in the loaded scene, if any.
  GhostCar* current() const { return current_.get(); }

 private:
  // The kept ghost of a level, read once and then remembered; null when there is none.
  std::shared_ptr<const GhostTrack> kept(engine::World& world, const std::filesystem::path& file);

  std::filesystem::path dir_;
  std::map<std::filesystem::path, std::shared_ptr<const GhostTrack>> cache_;
  engine::Live<GhostCar> current_;
};

}  // namespace game
