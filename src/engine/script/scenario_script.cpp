#include "engine/script/scenario_script.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/log/printable.h"
#include "engine/script/scenario_syntax.h"

namespace engine {
namespace {

bool blank(char c) {
  return c == ' ' || c == '\t' || c == '\r';
}

// Reads a quoted word starting just after its opening quote; returns the position after the
// closing quote, or npos when the line ends first.
std::size_t readQuoted(std::string_view line, std::size_t i, std::string& word) {
  while (i < line.size()) {
    char c = line[i];
    if (c == '"') return i + 1;
    if (c == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) {
      word += line[i + 1];
      i += 2;
      continue;
    }
    word += c;
    ++i;
  }
  return std::string_view::npos;
}

}  // namespace

bool ScenarioScript::splitLine(std::string_view line, std::vector<std::string>& words,
                               std::string& error) {
  words.clear();
  std::size_t i = 0;
  while (i < line.size()) {
    if (blank(line[i])) {
      ++i;
      continue;
    }
    bool loneHash = i + 1 == line.size() || blank(line[i + 1]);
    if (line[i] == '#' && (words.empty() || loneHash)) break;
    std::string word;
    while (i < line.size() && !blank(line[i])) {
      if (line[i] != '"') {
        word += line[i++];
        continue;
      }
      i = readQuoted(line, i + 1, word);
      if (i == std::string_view::npos) {
        error = "a quote is not closed";
        return false;
      }
    }
    words.push_back(std::move(word));
  }
  return true;
}

bool ScenarioScript::parse(std::string_view text, const std::string& fileName, ScenarioScript& out,
                           std::string& error) {
  out = ScenarioScript{};
  out.fileName_ = fileName;
  std::istringstream in{std::string(text)};
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    ScenarioCommand command;
    command.line = number;
    std::string problem;
    if (splitLine(line, command.words, problem) && !command.words.empty())
      problem = ScenarioSyntax::check(command.words);
    if (!problem.empty()) {
      // The problem quotes the line, which may hold any bytes at all.
      error = printable(fileName) + ":" + std::to_string(number) + ": " + printable(problem);
      return false;
    }
    if (!command.words.empty()) out.commands_.push_back(std::move(command));
  }
  return true;
}

bool ScenarioScript::parseFile(const std::filesystem::path& file, ScenarioScript& out,
                               std::string& error) {
  std::error_code ec;
  // A folder opens as a stream too, and would read as an empty scenario that passes.
  if (std::filesystem::is_directory(file, ec)) {
    error = printable(file.string()) + ":0: a folder, not a scenario file";
    return false;
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = printable(file.string()) + ":0: cannot open the file";
    return false;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return parse(text.str(), file.string(), out, error);
}

}  // namespace engine
