// The scenario words for the game controller: `pad press|down|up BUTTON` and
// `pad axis AXIS VALUE`, fed into the coming frames like the keys are, and `expect rumble N`, the
// number of rumble requests since launch.
#include <string>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/input/pad.h"
#include "engine/script/scenario_extensions.h"
#include "engine/script/scenario_host.h"
#include "engine/script/scenario_input_feed.h"
#include "engine/script/scenario_syntax.h"

namespace engine {
namespace {

std::string checkPad(const ScenarioWords& w) {
  const char* usage = "expected pad press|down|up BUTTON or pad axis AXIS VALUE";
  if (w.size() < 3) return usage;
  if (w[1] == "axis") {
    double v;
    if (w.size() != 4) return usage;
    if (!padAxisFromName(w[2])) return "unknown controller axis: " + w[2];
    return ScenarioSyntax::number(w[3], v) ? "" : "the value must be a number: " + w[3];
  }
  if (w[1] != "press" && w[1] != "down" && w[1] != "up") return usage;
  if (w.size() != 3) return usage;
  return padButtonFromName(w[2]) ? "" : "unknown controller button: " + w[2];
}

std::string runPad(ScenarioContext& s, const ScenarioCommand& c) {
  if (!s.world().service<Input>()) return "the game has no input";
  ScenarioInputFeed& feed = s.feed();
  if (c.at(1) == "axis") {
    double v = 0;
    ScenarioSyntax::number(c.at(3), v);
    feed.padAxis(*padAxisFromName(c.at(2)), static_cast<float>(v));
    return {};
  }
  PadButton b = *padButtonFromName(c.at(2));
  if (c.at(1) == "press")
    feed.padPress(b);
  else if (c.at(1) == "down")
    feed.padDown(b);
  else
    feed.padUp(b);
  return {};
}

std::string checkRumble(const ScenarioWords& w) {
  int n;
  if (w.size() != 2) return "expected rumble COUNT";
  return ScenarioSyntax::integer(w[1], n) ? "" : "the count must be an integer: " + w[1];
}

ExpectOutcome evaluateRumble(const ScenarioProbe& p, const ScenarioWords& w) {
  int n = 0;
  ScenarioSyntax::integer(w[1], n);
  const auto* in = p.world().service<Input>();
  int got = in ? in->rumbleCount() : 0;
  return {got == n, std::to_string(n) + " rumble request(s)", std::to_string(got)};
}

}  // namespace
}  // namespace engine

RIGWAY_SCENARIO_COMMAND("pad", engine::checkPad, engine::runPad)
RIGWAY_SCENARIO_EXPECTATION("rumble", engine::checkRumble, engine::evaluateRumble)
