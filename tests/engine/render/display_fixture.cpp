/*
 * Settles once per process whether SDL can open a display, trying the current one before starting
 * its own. The outcome and its reason are kept in function statics, so later calls repeat the
 * first answer, even a failure.
 */
#include "display_fixture.h"

#include <cstdlib>
#include <string>

#include <SDL2/SDL.h>

#include "engine/render/xvfb_server.h"

namespace render_test {

namespace {

bool displayAnswers() {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return true;
}

bool startOwnDisplay(std::string& why) {
  std::string display = startXvfb(why);
  if (display.empty()) return false;
  setenv("DISPLAY", display.c_str(), 1);
  return true;
}

}  // namespace

bool TestDisplay::ensure(std::string& why) {
  static int state = 0;  // 0 unknown, 1 up, -1 none
  static std::string reason;
  if (state == 0) {
    // Must come before SDL's video starts, which reads the environment. The last argument of 0
    // keeps values the caller has set.
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
    setenv("SDL_VIDEODRIVER", "x11", 0);
    const char* d = std::getenv("DISPLAY");
    bool up = d && *d && displayAnswers();
    if (!up) up = startOwnDisplay(reason) && displayAnswers();
    if (!up && reason.empty()) reason = std::string("no X display: ") + SDL_GetError();
    state = up ? 1 : -1;
  }
  why = reason;
  return state == 1;
}

}  // namespace render_test
