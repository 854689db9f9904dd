/*
 * Splits text at its line breaks, then refills the lines that are too wide word by word. wrapText
 * drives both steps and leaves all measuring to the caller's function, so it needs no knowledge of
 * fonts.
 */
#include "engine/ui/text_wrap.h"

namespace engine {
namespace {

// The views point into `line`, which must outlive them. Runs of spaces yield no empty words, and a
// tab counts as part of a word.
std::vector<std::string_view> words(std::string_view line) {
  std::vector<std::string_view> out;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && line[i] == ' ')
      ++i;
    std::size_t start = i;
    while (i < line.size() && line[i] != ' ')
      ++i;
    if (i > start) out.push_back(line.substr(start, i - start));
  }
  return out;
}

void wrapLine(std::string_view line, float maxWidth,
              const std::function<float(std::string_view)>& measure,
              std::vector<std::string>& out) {
  std::vector<std::string_view> ws = words(line);
  // A line of nothing but spaces that is too wide still takes up one empty line, so the lines
  // below keep their place.
  if (ws.empty()) {
    out.emplace_back();
    return;
  }
  std::string current;
  for (std::string_view w : ws) {
    std::string candidate = current.empty() ? std::string(w) : current + " " + std::string(w);
    // With one unit per character and a maxWidth of 7, "aa  bbb cccc" becomes "aa bbb" and "cccc":
    // refilling joins words with a single space. The empty test lets a word that is too wide start
    // a line.
    if (current.empty() || measure(candidate) <= maxWidth) {
      current = std::move(candidate);
    } else {
      out.push_back(std::move(current));
      current = std::string(w);
    }
  }
  out.push_back(std::move(current));
}

}  // namespace

// "a\n" gives one line, "a\n\n" gives "a" and an empty one, and empty text gives a single empty
// line.
std::vector<std::string> splitLines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (true) {
    std::size_t end = text.find('\n', start);
    lines.emplace_back(text.substr(start, end == std::string_view::npos ? end : end - start));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  // A closing line break ends the last line; it does not start an empty one.
  if (lines.size() > 1 && lines.back().empty()) lines.pop_back();
  return lines;
}

std::vector<std::string> wrapText(std::string_view text, float maxWidth,
                                  const std::function<float(std::string_view)>& measure) {
  std::vector<std::string> out;
  for (const std::string& line : splitLines(text)) {
    // A line that fits keeps its spacing exactly as written.
    if (measure(line) <= maxWidth)
      out.push_back(line);
    else
      wrapLine(line, maxWidth, measure, out);
  }
  return out;
}

}  // namespace engine
