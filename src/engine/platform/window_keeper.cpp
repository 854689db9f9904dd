/*
 * Copies the real window's placement into the settings as it changes and delays the file write:
 * `note` restarts a timer on each change, and `flush` saves and clears it.
 */
#include "engine/platform/window_keeper.h"

#include <system_error>

#include "engine/platform/window.h"

namespace engine {

WindowKeeper::WindowKeeper(Window& window, DesktopSettings& settings, std::filesystem::path file,
                           Log& log)
    : window_(window), settings_(settings), file_(std::move(file)), log_(log) {}

bool WindowKeeper::note(double now) {
  // Starting from the stored values keeps the last ordinary size and place while fullscreen,
  // maximised or minimised.
  WindowPlacement p = settings_.window;
  p.fullscreen = window_.fullscreen();
  p.maximized = window_.maximized();
  if (!p.fullscreen && !p.maximized && !window_.minimized()) {
    Vec2 size = window_.size();
    Vec2 pos = window_.position();
    p.width = static_cast<int>(size.x);
    p.height = static_cast<int>(size.y);
    p.x = static_cast<int>(pos.x);
    p.y = static_cast<int>(pos.y);
  }
  bool changed = p != settings_.window;
  if (changed) {
    settings_.window = p;
    changedAt_ = now;
  }
  // Changes at 10.0 and 10.6 give one write, from 11.6 on.
  if (waiting() && now - changedAt_ >= kSettleSeconds) flush();
  return changed;
}

void WindowKeeper::flush() {
  if (!waiting()) return;
  std::error_code ec;
  std::filesystem::create_directories(file_.parent_path(), ec);
  settings_.save(file_, log_);
  changedAt_ = -1;
}

}  // namespace engine
