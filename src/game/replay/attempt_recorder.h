// Records one level attempt while it is played, cheaply enough to run in every attempt: what
// the player did each frame (collected as it happens), the frame's time, the truck's controls
// when they change, where the truck is every half second, and a coarse track of its pose for
// the ghost. The attempt ends when the completion or the game-over panel comes up; an attempt
// left any other way is dropped. A run longer than kMaxFrames stops being recorded (it could not
// be kept), so the recording never grows without bound.
#pragma once

#include <optional>
#include <vector>

#include "game/replay/ghost_track.h"
#include "game/replay/replay.h"

namespace engine {
class World;
}

namespace game {

class AttemptRecorder {
 public:
  // Half an hour at 60 frames a second.
  static constexpr std::size_t kMaxFrames = 108000;
  static constexpr int kSampleEvery = 30;  // frames between the truck's positions

  void begin(engine::World& world, ReplayStart start);
  void cancel();
  bool recording() const { return recording_; }

  // Something the player did; it belongs to the coming frame.
  void heard(ReplayEvent event);
  // At the input step, after the widgets have taken their clicks.
  void frameBegins(engine::World& world);
  // After the frame's updates, timed calls and tasks.
  void frameEnds(engine::World& world);
  // The truck crossed the finish line.
  void noteFinish(engine::World& world);

  // The attempt that ended at a panel, once; then empty.
  std::optional<Replay> takeEnded();
  // Its ghost track (finished attempts only).
  const GhostTrack& track() const { return track_; }

 private:
  void recordControls(engine::World& world, ReplayFrame& frame);
  bool endOfAttempt(engine::World& world);

  bool recording_ = false;
  Replay replay_;
  ReplayFrame current_;
  std::vector<ReplayEvent> pending_;
  std::optional<ReplayControls> lastControls_;
  std::optional<Replay> ended_;
  GhostTrack track_;
  double finishTime_ = -1;
};

}  // namespace game
