// The scenario words for the game controller: `pad press|down|up BUTTON` and
// `pad axis AXIS VALUE`, fed into the coming frames like the keys are; `expect rumble N`, the
// number of rumble requests since launch, and `expect focus NAME|none`, where the controller's
// focus rests in the menus.
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/input/pad.h"
#include "engine/script/scenario_extensions.h"
#include "engine/script/scenario_host.h"
#include "engine/script/scenario_input_feed.h"
#include "engine/script/scenario_syntax.h"
#include "engine/ui/ui_system.h"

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

std::string checkFocus(const ScenarioWords& w) {
  return w.size() == 2 ? "" : "expected focus NAME|none";
}

// A widget drawn as a face on a named button object answers to either name.
ExpectOutcome evaluateFocus(const ScenarioProbe& p, const ScenarioWords& w) {
  const auto* ui = p.world().service<UiSystem>();
  Component* f = ui ? const_cast<UiSystem*>(ui)->focus().focused() : nullptr;
  std::string got = "none";
  bool ok = w[1] == "none" && !f;
  if (f) {
    const GameObject& o = f->gameObject();
    got = o.parent() ? o.parent()->name() + "/" + o.name() : o.name();
    ok = o.name() == w[1] || (o.parent() && o.parent()->name() == w[1]);
  }
  return {ok, "the focus on " + w[1], got};
}

}  // namespace
}  // namespace engine

RIGWAY_SCENARIO_COMMAND("pad", engine::checkPad, engine::runPad)
RIGWAY_SCENARIO_EXPECTATION("focus", engine::checkFocus, engine::evaluateFocus)
RIGWAY_SCENARIO_EXPECTATION("rumble", engine::checkRumble, engine::evaluateRumble)
