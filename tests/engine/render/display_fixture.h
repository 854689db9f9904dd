// A desktop for the tests that need a real GL context: the one in $DISPLAY when it answers, else
// a private Xvfb started for this test binary (Mesa's software renderer draws into it). Tests
// skip, saying why, when neither can be had.
#pragma once

#include <string>

namespace render_test {

class TestDisplay {
 public:
  // Brings up a display once per process; false with the reason when there is none.
  static bool ensure(std::string& why);
};

}  // namespace render_test
