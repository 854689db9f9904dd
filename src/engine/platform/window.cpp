/*
 * Opens an SDL2 window with an OpenGL 3.3 core context and wraps the SDL calls the game makes on
 * it. `open` takes a reference on SDL's video, sets the GL attributes, creates the window and then
 * its context; each failure fills `error` and returns null. The destructor undoes whatever was
 * reached, so a half-built window needs no cleanup of its own. Size, place and state queries ask
 * SDL afresh, while `vsync_` and `keepScreenOn_` are remembered here.
 */
#include "engine/platform/window.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include "engine/platform/sdl_video.h"

namespace engine {

namespace {

// SDL uses these when it creates the window and the context, so this must run before
// SDL_CreateWindow; 24 is the least number of depth bits asked for.
void askForCoreContext() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
}

Uint32 windowFlags(const WindowOptions& o) {
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  if (o.resizable) flags |= SDL_WINDOW_RESIZABLE;
  if (o.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  if (o.maximized) flags |= SDL_WINDOW_MAXIMIZED;
  flags |= o.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
  return flags;
}

// A remembered place is only used while a display still shows the window's title bar there: a
// screen unplugged since would leave the window somewhere nobody can see or reach it.
bool onSomeDisplay(int x, int y, int width) {
  // The grip is a point on the left part of the title bar: 100 across and 10 down for a 1280-wide
  // window, 50 across for one 100 wide.
  SDL_Point grip{x + std::min(width, 200) / 2, y + 10};
  for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
    SDL_Rect bounds;
    if (SDL_GetDisplayBounds(i, &bounds) == 0 && SDL_PointInRect(&grip, &bounds)) return true;
  }
  return false;
}

SDL_Point placeFor(const WindowOptions& o) {
  // Both coordinates must be set; one alone counts as no remembered place.
  if (o.x && o.y && onSomeDisplay(*o.x, *o.y, o.width)) return {*o.x, *o.y};
  return {SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED};
}

}  // namespace

std::unique_ptr<Window> Window::open(const WindowOptions& options, std::string& error) {
  if (!SdlVideo::acquire(error)) return nullptr;
  // From here the Window owns the reference `acquire` took: an early return destroys it, and its
  // destructor calls SdlVideo::release.
  std::unique_ptr<Window> w(new Window());
  askForCoreContext();
  SDL_Point place = placeFor(options);
  w->window_ = SDL_CreateWindow(options.title.c_str(), place.x, place.y, options.width,
                                options.height, windowFlags(options));
  if (!w->window_) {
    error = std::string("cannot open a window: ") + SDL_GetError();
    return nullptr;
  }
  w->context_ = SDL_GL_CreateContext(w->window_);
  if (!w->context_) {
    error = std::string("cannot get an OpenGL 3.3 core context: ") + SDL_GetError();
    return nullptr;
  }
  SDL_GL_MakeCurrent(w->window_, w->context_);
  // Adaptive sync where the driver has it, plain vsync otherwise; without either we still run.
  if (options.vsync)
    w->vsync_ = SDL_GL_SetSwapInterval(-1) == 0 || SDL_GL_SetSwapInterval(1) == 0;
  else
    SDL_GL_SetSwapInterval(0);
  return w;
}

Window::~Window() {
  // The screen saver is handed back while video is still up, and the context goes before its
  // window; release comes last, since it may shut SDL down.
  if (keepScreenOn_) SDL_EnableScreenSaver();
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  SdlVideo::release();
}

Vec2 Window::size() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

Vec2 Window::drawableSize() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

Vec2 Window::position() const {
  int x = 0, y = 0;
  SDL_GetWindowPosition(window_, &x, &y);
  return {static_cast<float>(x), static_cast<float>(y)};
}

void Window::swap() {
  SDL_GL_SwapWindow(window_);
}

bool Window::fullscreen() const {
  // SDL_WINDOW_FULLSCREEN_DESKTOP contains the SDL_WINDOW_FULLSCREEN bit, so this one test covers
  // the mode setFullscreen uses.
  return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
}

void Window::setFullscreen(bool on) {
  SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

bool Window::maximized() const {
  return (SDL_GetWindowFlags(window_) & SDL_WINDOW_MAXIMIZED) != 0;
}

bool Window::minimized() const {
  return (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) != 0;
}

int Window::refreshRate() const {
  SDL_DisplayMode mode;
  int display = SDL_GetWindowDisplayIndex(window_);
  if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) return 0;
  return mode.refresh_rate;
}

void Window::setKeepScreenOn(bool on) {
  keepScreenOn_ = on;
  on ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

uint32_t Window::id() const {
  return SDL_GetWindowID(window_);
}

void Window::makeCurrent() {
  SDL_GL_MakeCurrent(window_, context_);
}

}  // namespace engine
