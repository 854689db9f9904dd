// One line of a scenario file, split into words (quotes removed), with its line number for the
// FAIL lines.
#pragma once

#include <string>
#include <vector>

namespace engine {

struct ScenarioCommand {
  int line = 0;
  std::vector<std::string> words;

  const std::string& verb() const { return words.front(); }
  std::size_t size() const { return words.size(); }
  const std::string& at(std::size_t i) const { return words.at(i); }
  // The command as it could be written back, for messages.
  std::string text() const {
    std::string out;
    for (const auto& w : words) {
      if (!out.empty()) out += ' ';
      bool quote = w.empty() || w.find_first_of(" \t") != std::string::npos;
      out += quote ? '"' + w + '"' : w;
    }
    return out;
  }
};

}  // namespace engine
