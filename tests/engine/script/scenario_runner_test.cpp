// Keeping the score: passed and failed expectations, FAIL lines naming file and line, the
// summary line, the exit codes, and commands that cannot be carried out.
#include <gtest/gtest.h>

#include "script_fixture.h"

namespace script_test {
namespace {

using RunnerTest = ScriptTest;

TEST_F(RunnerTest, AFailedExpectationPrintsItsLineAndTheRunGoesOn) {
  auto r = run("launch\nexpect scene 1\nexpect scene 0\nexpect text Probe.label \"nope\"\n");
  EXPECT_EQ(r.passed, 1);
  EXPECT_EQ(r.failed, 2);
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_NE(printed().find("FAIL t.scn:2: expected scene 1, got scene 0\n"), std::string::npos)
      << printed();
  EXPECT_NE(printed().find("FAIL t.scn:4: expected text of Probe.label \"nope\", got \"menu\""),
            std::string::npos)
      << printed();
}

TEST_F(RunnerTest, EndsWithTheSummaryLineAlone) {
  auto r = run("launch\nexpect scene 0\nexpect visible #Menu true\n");
  EXPECT_EQ(r.exitCode, 0);
  // Comparing the whole output proves that a passing expectation prints nothing of its own.
  EXPECT_EQ(printed(), "scenario: 2 passed, 0 failed\n");
}

TEST_F(RunnerTest, AParseErrorRunsNothingAndExitsTwo) {
  auto r = run("launch\nframes 5\nfrobnicate\n");
  EXPECT_EQ(r.exitCode, engine::ScenarioRunner::kParseErrorExit);
  EXPECT_TRUE(host.launches.empty());
  EXPECT_EQ(host.frameCount, 0);
  EXPECT_EQ(printed(), "t.scn:3: unknown command: frobnicate\n");
}

TEST_F(RunnerTest, RunsAFileAndNamesItInFailLines) {
  std::string file = std::string(RIGWAY_TEST_DIR) + "/fixtures/script/menu_check.scn";
  engine::ScenarioRunner runner(host, out);
  auto r = runner.runFile(file);
  EXPECT_EQ(r.passed, 2);
  EXPECT_EQ(r.failed, 1);
  // The file name appears in the FAIL line exactly as it was passed to runFile, folder included.
  EXPECT_NE(printed().find("FAIL " + file + ":6: expected scene 1, got scene 0"), std::string::npos)
      << printed();
}

TEST_F(RunnerTest, AFileThatDoesNotParseExitsTwoNamingTheLine) {
  std::string file = std::string(RIGWAY_TEST_DIR) + "/fixtures/script/bad_line.scn";
  engine::ScenarioRunner runner(host, out);
  // The literal 2 pins the exit code itself, where the test for text compares with the runner's
  // constant.
  EXPECT_EQ(runner.runFile(file).exitCode, 2);
  EXPECT_NE(printed().find(file + ":4: "), std::string::npos) << printed();
  EXPECT_TRUE(host.launches.empty());
}

// The reason is searched for right after the command in the FAIL line, so it may be just the
// beginning of the full message.
struct ImpossibleCase {
  const char* command;
  const char* reason;
};

class Impossible : public RunnerTest, public ::testing::WithParamInterface<ImpossibleCase> {};

TEST_P(Impossible, CountsAsFailedWithItsReason) {
  // Without a truck FakeHost refuses drive and teleport; the other commands in the table do not
  // depend on this flag.
  host.hasTruck = false;
  // The closing expectation passes, which shows that a command that cannot be carried out does not
  // end the run.
  auto r = run(std::string("launch\n") + GetParam().command + "\nexpect scene 0\n");
  EXPECT_EQ(r.failed, 1) << printed();
  EXPECT_EQ(r.passed, 1);
  std::string line = std::string("FAIL t.scn:2: ") + GetParam().command + ": " + GetParam().reason;
  EXPECT_NE(printed().find(line), std::string::npos) << printed();
}

// These commands all parse and fail only when run against scene 0. Its laps hold three values, so
// index 7 is out of range, and only scenes 0 and 1 exist, so 9 is refused. 1e39 exceeds the
// largest float, about 3.4e38. The teleports to an unknown tag or object name their missing target
// even though the truck is missing too, so the target is looked up before the host is asked to
// move anything.
INSTANTIATE_TEST_SUITE_P(
    Commands, Impossible,
    ::testing::Values(
        ImpossibleCase{"call Nobody.Run", "unknown component type Nobody"},
        ImpossibleCase{"call Probe.Fly", "Probe has no operation Fly"},
        ImpossibleCase{"call Probe.Add", "Add takes an int"},
        ImpossibleCase{"call Probe.Add three", "Add takes an int, not \"three\""},
        ImpossibleCase{"call Probe.Boom", "the operation threw"},
        ImpossibleCase{"set Probe.count lots", "cannot read \"lots\" as"},
        ImpossibleCase{"set Probe.speed 1e39", "the number is beyond the range of a float"},
        ImpossibleCase{"set Probe.spot \"0 -1e39 0\"", "cannot read \"0 -1e39 0\""},
        ImpossibleCase{"set Probe.missing 1", "Probe has no field missing"},
        ImpossibleCase{"set #Menu 1", "names an object, not a field"},
        ImpossibleCase{"set Probe.laps[7] 1", "Probe.laps[7] is out of range"},
        ImpossibleCase{"slide #Menu 0.5", "#Menu is not a slider"},
        ImpossibleCase{"tap Probe.Bump", "no button bound to Probe.Bump is shown"},
        ImpossibleCase{"load 9", "there is no scene with build index 9"},
        ImpossibleCase{"config unknown.key 1", "no kit setting unknown.key"},
        ImpossibleCase{"drive 1 0", "no player truck"},
        ImpossibleCase{"teleport player to 0 0 0", "no player truck"},
        ImpossibleCase{"teleport player to tag Nowhere", "no active object tagged Nowhere"},
        ImpossibleCase{"teleport player to #Nothing", "no object named Nothing"}));

TEST_F(RunnerTest, ALaunchThatFailsCountsAsFailed) {
  auto r = run("launch 5\n");
  EXPECT_EQ(r.failed, 1);
  EXPECT_NE(printed().find("FAIL t.scn:1: launch 5: cannot build scene 5"), std::string::npos)
      << printed();
}

// Had the run gone on, frames 10 would have raised frameCount and scene 7 would have counted as a
// failure.
TEST_F(RunnerTest, QuitStopsTheRun) {
  auto r = run("launch\nexpect scene 0\nquit\nframes 10\nexpect scene 7\n");
  EXPECT_EQ(r.passed, 1);
  EXPECT_EQ(r.failed, 0);
  EXPECT_EQ(host.frameCount, 0);
  EXPECT_EQ(printed(), "scenario: 1 passed, 0 failed\n");
}

// Ten seconds would be 600 frames at the default rate; the host reports itself closed once
// frameCount reaches 5, so even a wait in progress has to check for it between frames.
TEST_F(RunnerTest, ClosingTheWindowStopsTheRunWhereItIs) {
  host.isWindowed = true;
  host.closeAfterFrame = 5;
  auto r = run("launch\nwait 10\nframes 10\nexpect scene 7\n");
  EXPECT_EQ(host.frameCount, 5);
  EXPECT_EQ(r.failed, 0) << "the checks after the close never ran";
}

TEST_F(RunnerTest, ScreenshotsGoToAWindowedHostAndAreSkippedHeadless) {
  run("launch\nscreenshot a.png\n");
  EXPECT_TRUE(host.screenshots.empty());
  EXPECT_NE(printed().find("screenshot a.png skipped: headless run"), std::string::npos);
  host.isWindowed = true;
  // No second launch is needed, because each run makes a new runner over the same host and world.
  run("screenshot b.png\n");
  EXPECT_EQ(host.screenshots, std::vector<std::string>{"b.png"});
}

}  // namespace
}  // namespace script_test
