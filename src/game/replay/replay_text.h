// A replay as a scenario file: the saved game and the settings it began with, the launch of its
// level scene, then one `replay f` line a frame (a run of quiet frames of the same length is one
// line, "*N"), then the checks that the run ended as it did. `rigway --scenario FILE` plays it.
//
//   replay level 2 4 3f9c0a12d4e5b6a7      the level the run was driven on (refused if changed)
//   launch 2
//   replay start TIME PHASE SCALE          the clocks as they stood when the run began
//   replay f DT [*N] [h] [ITEM...]         one frame (or N alike) of DT real seconds; h: held
//   replay end
//
// Items: k+KEY k-KEY (a key down, up), p+BUTTON p-BUTTON (a controller button), a:AXIS:V,
// c:THROTTLE:STEER:BRAKE:HANDBRAKE (the truck's controls from this frame on), click:PATH,
// slide:VALUE:PATH (replay_paths.h), tp:X:Y:Z (the truck moved there), at:X:Y:Z (where the
// truck must stand after the frame).
#pragma once

#include <string>
#include <vector>

#include "game/replay/replay.h"

namespace game {

// The whole scenario file.
std::string replayScenario(const Replay& replay, const std::string& title);

// The words after "replay f", as one frame and how many times it repeats. Empty when they are
// well formed, else what is wrong.
std::string parseFrameWords(const std::vector<std::string>& words, std::size_t from,
                            ReplayFrame& frame, long& repeat);
// The words of a frame after "replay f" (the repeat count included when above 1).
std::vector<std::string> frameWords(const ReplayFrame& frame, long repeat);

}  // namespace game
