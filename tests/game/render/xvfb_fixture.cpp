/*
 * Starts Xvfb on the first call only and keeps the outcome in function-local statics, so later
 * callers get the same display and reason without another attempt.
 */
#include "game/render/xvfb_fixture.h"

#include <cstdlib>

#include "engine/render/xvfb_server.h"

namespace render_test {

std::string XvfbDisplay::ensure(std::string& why) {
  static bool tried = false;
  static std::string display;
  static std::string reason;
  if (!tried) {
    tried = true;
    display = startXvfb(reason);
    // $DISPLAY is consulted only when Xvfb gave no display, and an unset or empty variable leaves
    // the result empty.
    const char* own = std::getenv("DISPLAY");
    if (display.empty() && own && *own) display = own;
  }
  why = reason;
  return display;
}

}  // namespace render_test
