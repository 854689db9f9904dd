// The scenario parser is handed any bytes at all: it must accept or refuse them without
// crashing, and a refusal must be the usual "FILE:LINE: what is wrong" in plain text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/script/scenario_script.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  engine::ScenarioScript script;
  std::string error;
  bool parsed = engine::ScenarioScript::parse(text, "fuzz.scn", script, error);
  fuzz_support::say(parsed ? "parsed" : error);
  if (parsed) return 0;
  if (error.rfind("fuzz.scn:", 0) != 0)
    fuzz_support::broken("a refusal without its place: " + error);
  return 0;
}
