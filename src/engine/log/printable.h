// Text from outside the game (a scene file, a scenario line, a saved key) made safe to put in a
// message that a person reads on a terminal or in the log file: control bytes and bytes that
// are not well-formed UTF-8 are shown escaped (\x00, \xff, \t), a backslash is doubled so the
// escapes cannot be faked, and everything else, accented letters included, stays as it was.
#pragma once

#include <string>
#include <string_view>

namespace engine {

std::string printable(std::string_view text);

}  // namespace engine
