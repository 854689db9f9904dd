// The player's desktop settings: where the window was and how big, fullscreen or not, and how
// fast the game draws. They live in the data folder as settings.json, beside the saved game but
// apart from it (the game's own saved values never mix with the desktop's):
//   {"window": {"width": 1280, "height": 720, "x": 80, "y": 60, "fullscreen": false,
//               "maximized": false},
//    "frameCap": 0, "vsync": true, "softwareRenderThreads": 0}
// A missing file or key keeps the default; a value out of range keeps the default with an error
// line naming it; a file that is not JSON is moved aside (nothing is ever deleted) and the game
// starts with the defaults.
#pragma once

#include <filesystem>
#include <optional>

namespace engine {

class Log;

struct WindowPlacement {
  static constexpr int kMinSize = 200;
  static constexpr int kMaxSize = 16384;

  // The size and place of the window when it is neither fullscreen nor maximised.
  int width = 1280;
  int height = 720;
  std::optional<int> x;  // unset: centred on the first display
  std::optional<int> y;
  bool fullscreen = false;
  bool maximized = false;

  bool operator==(const WindowPlacement&) const = default;
};

struct DesktopSettings {
  static constexpr const char* kFileName = "settings.json";
  static constexpr int kFallbackFrameRate = 60;
  static constexpr int kMaxFrameCap = 1000;
  static constexpr int kMaxRenderThreads = 64;

  WindowPlacement window;
  // Frames a second at most; 0: the display's refresh rate while vsync is on, else 60.
  int frameCap = 0;
  bool vsync = true;
  // Drawing threads of Mesa's software renderer (for machines without a GPU); 0: the game's own
  // choice (see softwareRenderThreadsFor).
  int softwareRenderThreads = 0;

  // The frame rate the game holds itself to on a display of `refreshRate` Hz (0: unknown).
  int targetFrameRate(int refreshRate) const;

  static DesktopSettings load(const std::filesystem::path& file, Log& log);
  // Written whole to a temporary file first, then renamed over the old one, so a crash part-way
  // leaves the old settings, never half of the new. False with an error line when it cannot be.
  bool save(const std::filesystem::path& file, Log& log) const;

  bool operator==(const DesktopSettings&) const = default;
};

// The number of software drawing threads for a machine with `cores` processor cores when the
// player has not chosen one: enough to keep a 1280 x 720 frame well inside its budget, not one
// per core (each extra thread costs a wake-up per frame).
int softwareRenderThreadsFor(unsigned cores);

}  // namespace engine
