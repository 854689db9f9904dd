// Plays a recorded attempt back into the running game, frame by frame: at each frame's input
// step it gives the game that frame's keys and controller input, presses the buttons and moves
// the sliders the player did, moves the truck where a script moved it, holds the game where an
// ad held it, and drives the truck with the recorded controls. Meanwhile the player's own input
// is held back from the game and the widgets ignore it. After each frame it checks the truck
// against the positions the recording kept; a truck that has gone its own way means the game
// has changed since, and the replay says so.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "game/replay/replay.h"

namespace engine {
class World;
struct InputEvent;
}  // namespace engine

namespace game {

class ReplayPlayer {
 public:
  // How far the truck may stray from a recorded position, in metres.
  static constexpr float kTolerance = 0.05f;

  using LiveInput = std::function<void(const engine::InputEvent&)>;

  // The replay's level scene has just come in: the clocks go back where they stood when the run
  // began. `live` hears the player's own input meanwhile.
  void begin(engine::World& world, const ReplayStart& start, LiveInput live);
  // Gives the game back to the player.
  void end(engine::World& world);
  bool playing() const { return playing_; }

  // The frame the coming step is to play.
  void queue(const ReplayFrame& frame) { next_ = frame; }
  void frameBegins(engine::World& world);
  void frameEnds(engine::World& world);

  bool diverged() const { return !divergence_.empty(); }
  const std::string& divergence() const { return divergence_; }
  int framesPlayed() const { return played_; }

 private:
  void apply(engine::World& world, const ReplayEvent& e);
  void check(engine::World& world, engine::Vec3 expected);

  bool playing_ = false;
  std::optional<ReplayFrame> next_;
  std::optional<ReplayFrame> now_;
  std::optional<ReplayControls> controls_;
  bool holding_ = false;
  int played_ = 0;
  double startTime_ = 0;
  std::string divergence_;
};

}  // namespace game
