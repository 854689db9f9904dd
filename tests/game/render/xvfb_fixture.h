// An X display for the tests that run the game in a window: a private Xvfb started for this test
// binary (so the test never opens windows on a developer's desktop), else the one in $DISPLAY.
// Mesa's software renderer draws into it. Tests skip, saying why, when neither can be had.
#pragma once

#include <string>

namespace render_test {

class XvfbDisplay {
 public:
  // The display name (":N") once per process; empty with the reason when there is none.
  static std::string ensure(std::string& why);
};

}  // namespace render_test
