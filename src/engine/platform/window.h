// The game's window: SDL2 with an OpenGL 3.3 core context. Opening it never crashes the game; when
// the desktop cannot give us a window or a context, `open` says why and the caller decides.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/math.h"

struct SDL_Window;

namespace engine {

struct WindowOptions {
  std::string title = "Rigway";
  int width = 1280;
  int height = 720;
  // Where the window's top-left goes; unset, or off every display: centred on the first one.
  std::optional<int> x;
  std::optional<int> y;
  bool resizable = true;
  bool fullscreen = false;
  bool maximized = false;
  bool vsync = true;
  // Tests and screenshot runs draw into a window nobody sees.
  bool hidden = false;
};

class Window {
 public:
  static std::unique_ptr<Window> open(const WindowOptions& options, std::string& error);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // The size in window coordinates, the ones mouse and touch positions come in.
  Vec2 size() const;
  // The size in framebuffer pixels (larger than size() on high-density screens).
  Vec2 drawableSize() const;
  // The top-left corner in desktop coordinates.
  Vec2 position() const;
  void swap();

  bool fullscreen() const;
  void setFullscreen(bool on);
  void toggleFullscreen() { setFullscreen(!fullscreen()); }
  bool maximized() const;
  bool minimized() const;
  // The refresh rate of the display the window is on, in Hz; 0 when the display does not say.
  int refreshRate() const;
  // Whether the driver took a swap interval, so that a swap may wait for the display.
  bool vsync() const { return vsync_; }
  // While the game wants the screen on (driving, not sitting in a menu), the screen saver waits.
  void setKeepScreenOn(bool on);
  bool keepScreenOn() const { return keepScreenOn_; }
  uint32_t id() const;
  void makeCurrent();

 private:
  Window() = default;

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  bool vsync_ = false;
  bool keepScreenOn_ = false;
};

}  // namespace engine
