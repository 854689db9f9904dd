// The shape of every scenario command: which verbs exist, how many words each takes and which of
// them must be numbers, keys or references. A file is checked whole before anything runs, so a
// typo on line 80 never shows up after a minute of play.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

class ScenarioSyntax {
 public:
  using Words = std::vector<std::string>;

  // The longest a scenario may play for in one command: an hour, or a million frames.
  static constexpr double kMaxSeconds = 3600;
  static constexpr int kMaxFrames = 1000000;

  // Empty when the command is well formed, else what is wrong with it.
  static std::string check(const Words& words);
  // The words of an expectation from `first` on ("expect" itself excluded).
  static std::string checkExpectation(const Words& words, std::size_t first);

  static bool number(const std::string& text, double& out);
  static bool integer(const std::string& text, int& out);
  static bool boolean(const std::string& text, bool& out);
  // `Type.field`, `Type.field[i]`, `#Name` or `#Name.Type.field`.
  static bool reference(const std::string& text);
  // `Type.Operation`.
  static bool operation(const std::string& text);
  static bool identifier(const std::string& text);
};

}  // namespace engine
