// The scenario commands `autopilot on [SPEED]` and `autopilot off`: the player truck drives the
// active level's route by itself, through the same controls a player uses, at SPEED metres a
// second where the route asks for no speed of its own.
#include <string>

#include "engine/script/scenario_extensions.h"
#include "engine/script/scenario_syntax.h"
#include "game/game_scenario_host.h"

namespace game {
namespace {

std::string checkAutopilot(const engine::ScenarioWords& w) {
  std::string usage = "expected autopilot on [SPEED] or autopilot off";
  if (w.size() == 2 && (w[1] == "on" || w[1] == "off")) return {};
  double speed = 0;
  if (w.size() == 3 && w[1] == "on") {
    if (!engine::ScenarioSyntax::number(w[2], speed) || speed <= 0)
      return "autopilot speed must be a number of metres a second above 0";
    return {};
  }
  return usage;
}

std::string runAutopilot(engine::ScenarioContext& s, const engine::ScenarioCommand& c) {
  auto* host = dynamic_cast<GameScenarioHost*>(&s.host());
  if (!host) return "this run has no truck to drive";
  double speed = 0;
  if (c.size() == 3) engine::ScenarioSyntax::number(c.at(2), speed);
  std::string error;
  if (!host->autopilot(c.at(1) == "on", static_cast<float>(speed), error)) return error;
  return {};
}

}  // namespace
}  // namespace game

RIGWAY_SCENARIO_COMMAND("autopilot", game::checkAutopilot, game::runAutopilot)
