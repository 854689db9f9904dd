// Breaks a label into the lines it is drawn in: at the line breaks it holds, and between words
// wherever the next word would run past the rectangle. The font size is never touched, so a
// label that is too long grows downwards instead of turning unreadably small; a single word
// wider than the rectangle keeps a line of its own rather than being cut.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// `measure` gives the drawn width of a run of text, in the same units as `maxWidth`.
std::vector<std::string> wrapText(std::string_view text, float maxWidth,
                                  const std::function<float(std::string_view)>& measure);

// The label's own line breaks only.
std::vector<std::string> splitLines(std::string_view text);

}  // namespace engine
