// A scenario file read into commands: one command a line, words split at blanks, double quotes
// around a word with blanks in it (\" and \\ inside quotes), and comments. A line whose first
// word starts with '#' is a comment; further on, a '#' word standing alone starts one, while
// `#Name` stays an object reference.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/script/scenario_command.h"

namespace engine {

class ScenarioScript {
 public:
  // Reads and checks every line; false with "FILE:LINE: what is wrong" on the first bad one.
  static bool parseFile(const std::filesystem::path& file, ScenarioScript& out, std::string& error);
  static bool parse(std::string_view text, const std::string& fileName, ScenarioScript& out,
                    std::string& error);
  // Splits one line into words; false with the problem when a quote is left open.
  static bool splitLine(std::string_view line, std::vector<std::string>& words, std::string& error);

  const std::string& fileName() const { return fileName_; }
  const std::vector<ScenarioCommand>& commands() const { return commands_; }

 private:
  std::string fileName_;
  std::vector<ScenarioCommand> commands_;
};

}  // namespace engine
