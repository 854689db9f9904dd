// Reads a JSON document as the scene loader needs it: the parsed value, or where in the document
// and why it could not be read. The usual parser gives up on a number past a double's range
// (1e400) with only a byte offset; this one says which value it was, as a JSON pointer, the way
// every other fault of a scene file is reported.
#pragma once

#include <string>
#include <string_view>
#include <variant>

#include <nlohmann/json.hpp>

namespace engine {

struct JsonProblem {
  std::string pointer;  // empty: the document as a whole (a syntax error)
  std::string problem;
};

std::variant<nlohmann::json, JsonProblem> readJsonDocument(std::string_view text);

// "/objects/3/name": KEY as one step of a JSON pointer, with '~' and '/' escaped.
std::string jsonPointerStep(const std::string& key);

}  // namespace engine
