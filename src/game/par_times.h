// Plays every level of the game by autopilot, one after the other, headless, and measures what
// its clock says: the par time of a level is how much of the clock the autopilot used at the
// route's cruising speed (slower in bends and on ramps, as the route asks). The same run is the
// proof that every level can be finished in time.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "game/game_runtime.h"

namespace game {

struct ParTime {
  int mode = 1;   // 1 or 2
  int level = 0;  // from 0
  bool finished = false;
  bool late = false;   // one of the last levels of its mode
  int failures = 0;    // "failedchance" at the end
  double clock = 0;    // seconds the level gives
  double used = 0;     // seconds of the clock used
  std::string report;  // the scenario's FAIL lines, when it did not finish
};

struct ParTimeOptions {
  int mode = 0;  // 0: both modes
  int car = 0;
  double dt = 1.0 / 60;
};

class ParTimes {
 public:
  // At least this share of the clock must be left at the finish.
  static constexpr double kMargin = 0.15;
  // The last levels of each mode use at least this share of the clock.
  static constexpr double kLastLevelsShare = 0.5;
  static constexpr int kLastLevels = 3;

  explicit ParTimes(RuntimeOptions options) : options_(std::move(options)) {}

  std::vector<ParTime> play(const ParTimeOptions& what, std::ostream& progress);
  // A line for each level and the faults: unfinished levels, levels finished with too little
  // of the clock left, and last levels that leave the clock too easy. True when there is none.
  static bool report(const std::vector<ParTime>& times, std::ostream& out);

 private:
  ParTime playLevel(GameRuntime& runtime, int mode, int level, const ParTimeOptions& what);

  RuntimeOptions options_;
};

}  // namespace game
