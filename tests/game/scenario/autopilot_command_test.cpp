// The scenario commands `autopilot on [SPEED]` and `autopilot off`: refused when the file is
// read if malformed, and a failed check when there is no truck to hand to the autopilot.
#include <ostream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/script/scenario_runner.h"
#include "game/game_runtime.h"
#include "game/game_scenario_host.h"
#include "game/scenes/build_index.h"
#include "game/support/param_name.h"

namespace game_test {
namespace {

struct Line {
  const char* text;
  bool parses;
};
void PrintTo(const Line& l, std::ostream* os) {
  *os << l.text;
}

class AutopilotCommand : public ::testing::TestWithParam<Line> {};

game::RuntimeOptions quietOptions() {
  game::RuntimeOptions options;
  options.memoryStore = true;
  options.logToStderr = false;
  return options;
}

TEST_P(AutopilotCommand, IsCheckedBeforeAnythingRuns) {
  game::GameRuntime runtime(quietOptions());
  game::GameScenarioHost host(runtime);
  std::ostringstream out;
  engine::ScenarioRunner runner(host, out);
  // Nothing is loaded: a well-formed line fails when it runs, a malformed one does not parse.
  auto result = runner.runText(std::string(GetParam().text) + "\n", "autopilot.scn");
  EXPECT_EQ(result.exitCode, GetParam().parses ? engine::ScenarioRunner::kFailedExit
                                               : engine::ScenarioRunner::kParseErrorExit)
      << out.str();
}

INSTANTIATE_TEST_SUITE_P(
    Lines, AutopilotCommand,
    ::testing::Values(Line{"autopilot on", true}, Line{"autopilot on 6.5", true},
                      Line{"autopilot", false}, Line{"autopilot sideways", false},
                      Line{"autopilot on fast", false}, Line{"autopilot on 0", false},
                      Line{"autopilot on -3", false}, Line{"autopilot on 8 9", false},
                      Line{"autopilot off 8", false}),
    PrintedName{});

TEST(AutopilotCommandRun, SaysWhyWhenThereIsNoTruckToDrive) {
  game::GameRuntime runtime(quietOptions());
  std::string error;
  ASSERT_TRUE(runtime.init(error)) << error;
  game::GameScenarioHost host(runtime);
  std::ostringstream out;
  engine::ScenarioRunner runner(host, out);
  auto result = runner.runText(
      "launch " + std::to_string(game::scenes::kMenu) + "\nautopilot on\nautopilot off\n",
      "menu.scn");
  EXPECT_EQ(result.failed, 1) << out.str();
  EXPECT_NE(out.str().find("there is no player truck to drive"), std::string::npos) << out.str();
}

}  // namespace
}  // namespace game_test
