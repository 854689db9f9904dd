// One level attempt as the replay keeps it: how the game stood when the level scene came in
// (the saved game, the clocks, the vehicle package's settings, which level and truck), then, frame
// by frame, the frame's time and what the player did in it: keys and controller input, the
// buttons and sliders pressed, the truck's controls, scripted moves of the truck, and now and
// then where the truck was, to tell whether a replay still plays the same. Kept in memory while
// the attempt runs, written out as a scenario file (replay_text.h).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/input/input_event.h"
#include "engine/store/store.h"

namespace game {

struct ReplayControls {
  float throttle = 0;
  float steer = 0;
  float brake = 0;
  bool handbrake = false;

  bool operator==(const ReplayControls&) const = default;
};

struct ReplayEvent {
  enum class Kind { Input, Click, Slide, Teleport };
  Kind kind = Kind::Input;
  engine::InputEvent input;
  // A widget by its place in the scene (replay_paths.h), for clicks and slides.
  std::string path;
  float value = 0;
  engine::Vec3 position;
};

struct ReplayFrame {
  double dt = 0;  // real seconds, as the frame was stepped
  // The game was held still (a full-screen ad over it): no game time passed.
  bool held = false;
  std::vector<ReplayEvent> events;
  // The truck's controls, when they changed in this frame.
  std::optional<ReplayControls> controls;
  // Where the truck stood after this frame (every so many frames).
  std::optional<engine::Vec3> truckAt;

  bool quiet() const { return !held && events.empty() && !controls && !truckAt; }
};

struct ReplayStart {
  static constexpr int kFormat = 1;

  int buildIndex = -1;
  std::string gameMode;
  int level = 0;
  int car = 0;
  // The level's print when the attempt began (level_print.h).
  std::string levelPrint;
  double gameTime = 0;
  double fixedStepPhase = 0;
  float timeScale = 1;
  int behaviour = 0;
  std::string scheme = "wheel";
  bool network = true;
  std::vector<engine::StoredEntry> prefs;
};

struct ReplayEnd {
  enum class Outcome { None, Finished, Failed };
  Outcome outcome = Outcome::None;
  // Game seconds from the start of the attempt to the finish line (Finished only).
  double finishTime = 0;
  float remainingTime = 0;
  engine::Vec3 truckAt;
};

struct Replay {
  ReplayStart start;
  std::vector<ReplayFrame> frames;
  ReplayEnd end;
};

}  // namespace game
