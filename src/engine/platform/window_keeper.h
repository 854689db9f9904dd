// Keeps the desktop settings' window placement in step with the real window: its size and place
// while it is an ordinary window, and whether it is fullscreen or maximised (which keep the size
// to go back to, not the screen's). The settings file is written once the window has stayed put
// for a moment, so dragging it across the screen is one write, not hundreds, and again by
// flush() when the game ends.
#pragma once

#include <filesystem>

#include "engine/platform/desktop_settings.h"

namespace engine {

class Log;
class Window;

class WindowKeeper {
 public:
  static constexpr double kSettleSeconds = 1.0;

  WindowKeeper(Window& window, DesktopSettings& settings, std::filesystem::path file, Log& log);

  // Once a frame, at `now` seconds of a steady clock. True when the placement changed.
  bool note(double now);
  // Writes the settings now if a change is still waiting.
  void flush();
  bool waiting() const { return changedAt_ >= 0; }

 private:
  Window& window_;
  DesktopSettings& settings_;
  std::filesystem::path file_;
  Log& log_;
  double changedAt_ = -1;  // below 0: nothing waiting
};

}  // namespace engine
