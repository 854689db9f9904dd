// The game's clocks. Scaled time drives frame time, waits and timed calls; unscaled time runs on
// while the time scale is 0.
#pragma once

#include <cstdint>

namespace engine {

struct Clock {
  // A frame never counts for more than this before scaling, so a stall does not fling the game.
  static constexpr double kMaxFrameTime = 1.0 / 3.0;

  double time = 0;               // scaled seconds since launch
  double unscaledTime = 0;       // real seconds since launch
  double deltaTime = 0;          // scaled duration of this frame
  double unscaledDeltaTime = 0;  // real duration of this frame
  float timeScale = 1;
  uint64_t frame = 0;
};

}  // namespace engine
