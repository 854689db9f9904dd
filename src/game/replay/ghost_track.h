// The path of a finished run, for its ghost: the truck's pose every tenth of a second of game
// time from the start of the attempt, with the truck it was and the time it took. Kept per level
// in the data folder (ghosts/Mode1-03.ghost), as plain text lines.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace game {

struct GhostPose {
  double t = 0;  // game seconds since the attempt began
  engine::Vec3 position;
  engine::Quat rotation;
};

class GhostTrack {
 public:
  static constexpr double kInterval = 0.1;
  // Eleven minutes of poses at most; a longer run keeps its first part.
  static constexpr std::size_t kMaxPoses = 6600;

  int car = 0;
  double finishTime = 0;
  std::string levelPrint;

  void clear() { poses_.clear(); }
  // Kept when a tenth of a second has passed since the last pose kept.
  void add(double t, engine::Vec3 position, engine::Quat rotation);
  bool empty() const { return poses_.empty(); }
  const std::vector<GhostPose>& poses() const { return poses_; }
  double duration() const { return poses_.empty() ? 0 : poses_.back().t; }
  // Where the ghost is at `t`, between the poses about it; the last pose after the end.
  GhostPose at(double t) const;

  bool save(const std::filesystem::path& file, std::string& error) const;
  // False, with `error`, for a file that is missing or not a ghost; nothing half-read is kept.
  bool load(const std::filesystem::path& file, std::string& error);

 private:
  std::vector<GhostPose> poses_;
};

}  // namespace game
