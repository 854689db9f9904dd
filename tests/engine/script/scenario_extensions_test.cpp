// Commands, expectation kinds and settings added from a file of their own: checked when the file
// is read, run in their turn, usable in waitfor, and refused when two files claim one name.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/core/world.h"
#include "engine/script/scenario_extensions.h"
#include "script_fixture.h"

namespace script_test {
namespace {

// A test's own additions, registered exactly as a module's would be.
int honks = 0;
double honkedAt = -1;
// Read only once honks is above 0, by which time runHonk has set it.
uint64_t honkFrame = 0;

// The words include the command's own name, so "honk 3" has two. An empty text means the line is
// well formed.
std::string checkHonk(const engine::ScenarioWords& w) {
  return w.size() == 2 ? "" : "expected honk FRAMES";
}

// Runs its frames before recording time and frame number, so both describe the moment after the
// honk. The third honk is still counted but returns a reason, which turns it into a failure.
std::string runHonk(engine::ScenarioContext& s, const engine::ScenarioCommand& c) {
  s.runFrames(std::stol(c.at(1)));
  ++honks;
  honkedAt = s.world().clock().unscaledTime;
  honkFrame = s.world().frameCount();
  return honks > 2 ? "the horn is worn out" : "";
}

std::string checkHonks(const engine::ScenarioWords& e) {
  return e.size() == 2 ? "" : "expect honks N";
}

engine::ExpectOutcome evaluateHonks(const engine::ScenarioProbe& p,
                                    const engine::ScenarioWords& e) {
  // Each frame since the last honk counts as one more, so waitfor has something to wait for.
  int have = honks + (honks > 0 ? static_cast<int>(p.world().frameCount() - honkFrame) : 0);
  // Whether it holds, what was expected and what was found, in that order. The comparison is
  // between texts, so "1" matches and "01" does not.
  return {std::to_string(have) == e[1], "honks " + e[1], std::to_string(have)};
}

std::string hornPitch;
// A refused value returns before the assignment, so the previous pitch stays.
std::string setPitch(engine::World&, const std::string& value) {
  if (value != "low" && value != "high") return "horn.pitch is low or high";
  hornPitch = value;
  return {};
}

std::vector<std::string> hornParts;
// Records the pair before judging the value, so even a refused part shows that the call arrived.
std::string setPart(engine::World&, const std::string& key, const std::string& value) {
  hornParts.push_back(key + "=" + value);
  return value.empty() ? "a horn part needs a value" : "";
}

// Accepts anything; it serves the doubled beep, which never gets as far as running.
std::string checkNothing(const engine::ScenarioWords&) {
  return {};
}
std::string runNothing(engine::ScenarioContext&, const engine::ScenarioCommand&) {
  return {};
}

}  // namespace
}  // namespace script_test

// Exact names and a family side by side: horn.pitch also fits the pattern horn.*, and the family
// test below settles which of them gets it.
RIGWAY_SCENARIO_COMMAND("honk", script_test::checkHonk, script_test::runHonk)
RIGWAY_SCENARIO_EXPECTATION("honks", script_test::checkHonks, script_test::evaluateHonks)
RIGWAY_SCENARIO_SETTING("horn.pitch", script_test::setPitch)
RIGWAY_SCENARIO_SETTING_FAMILY("horn.*", script_test::setPart)
// Two files that claim one name.
RIGWAY_SCENARIO_COMMAND("beep", script_test::checkNothing, script_test::runNothing)
RIGWAY_SCENARIO_COMMAND("beep", script_test::checkNothing, script_test::runNothing)

namespace script_test {
namespace {

class ScenarioExtensionsTest : public ScriptTest {
 protected:
  // The added functions keep their state in globals, which outlive a single test, so each test
  // starts by resetting them.
  ScenarioExtensionsTest() {
    honks = 0;
    honkedAt = -1;
    hornPitch.clear();
    hornParts.clear();
  }
};

// Half a second is 30 frames at 60 a second and the honk runs 3 more, so it is recorded at 33/60 =
// 0.55 s. No frame follows the honk, so the expectation reads exactly 1.
TEST_F(ScenarioExtensionsTest, AnAddedCommandRunsInItsTurnWithTheDriversFrames) {
  auto r = run("launch\nwait 0.5\nhonk 3\nexpect honks 1\n");
  EXPECT_EQ(r.exitCode, 0) << printed();
  EXPECT_EQ(honks, 1);
  EXPECT_EQ(host.frameCount, 30 + 3);
  EXPECT_NEAR(honkedAt, 33.0 / 60.0, 1e-9);
}

TEST_F(ScenarioExtensionsTest, AnAddedCommandsSyntaxIsCheckedBeforeAnythingRuns) {
  auto r = run("launch\nhonk\n");
  EXPECT_EQ(r.exitCode, engine::ScenarioRunner::kParseErrorExit);
  EXPECT_TRUE(host.launches.empty());
  EXPECT_EQ(printed(), "t.scn:2: expected honk FRAMES\n");
  r = run("launch\nexpect honks\n");
  EXPECT_EQ(r.exitCode, engine::ScenarioRunner::kParseErrorExit);
}

TEST_F(ScenarioExtensionsTest, AnAddedCommandsFailureIsAFailLine) {
  auto r = run("launch\nhonk 0\nhonk 0\nhonk 0\n");
  EXPECT_EQ(r.failed, 1);
  EXPECT_NE(printed().find("FAIL t.scn:4: honk 0: the horn is worn out"), std::string::npos)
      << printed();
}

TEST_F(ScenarioExtensionsTest, AnAddedExpectationFailsWithItsWordsAndWorksInWaitfor) {
  auto r = run("launch\nexpect honks 5\nhonk 0\nwaitfor 1 honks 11\n");
  EXPECT_EQ(r.passed, 1) << printed();
  EXPECT_EQ(r.failed, 1);
  EXPECT_NE(printed().find("FAIL t.scn:2: expected honks 5, got 0"), std::string::npos)
      << printed();
  EXPECT_EQ(host.frameCount, 10);
}

TEST_F(ScenarioExtensionsTest, AnAddedSettingTakesItsValueOrSaysWhyNot) {
  auto r = run("config horn.pitch high\nconfig horn.pitch shrill\nconfig other.key 1\n");
  // The refused "shrill" on the second line left the first value in place.
  EXPECT_EQ(hornPitch, "high");
  EXPECT_EQ(r.failed, 1);
  EXPECT_NE(printed().find("FAIL t.scn:2: config horn.pitch shrill: horn.pitch is low or high"),
            std::string::npos)
      << printed();
  // A key nobody registered still goes to the host.
  EXPECT_EQ(host.configs, std::vector<std::string>{"other.key=1"});
}

TEST_F(ScenarioExtensionsTest, AFamilyOfKeysTakesEveryKeyOfItsPrefixButTheOnesRegisteredInFull) {
  auto r =
      run("config horn.reed brass\nconfig horn.pitch low\nconfig horn.bell \"\"\nconfig horn. x\n");
  // The pitch is absent because its full registration wins over the family. The empty bell is
  // listed although it failed, since setPart records before it refuses.
  EXPECT_EQ(hornParts, (std::vector<std::string>{"horn.reed=brass", "horn.bell="}));
  EXPECT_EQ(hornPitch, "low");
  EXPECT_EQ(r.failed, 1) << printed();
  EXPECT_NE(printed().find("config horn.bell \"\": a horn part needs a value"), std::string::npos)
      << printed();
  EXPECT_EQ(host.configs, std::vector<std::string>{"horn.=x"}) << "the bare prefix is no key";
}

// The clash is reported as a parse error only where beep is used, which is why the other scenarios
// here still run. It is also listed by conflicts, once for the name and not once per registration.
TEST_F(ScenarioExtensionsTest, ANameClaimedTwiceIsRefusedWhereverItIsUsed) {
  auto r = run("beep\n");
  EXPECT_EQ(r.exitCode, engine::ScenarioRunner::kParseErrorExit);
  EXPECT_EQ(printed(), "t.scn:1: command beep is registered twice\n");
  auto conflicts = engine::ScenarioExtensions::conflicts();
  EXPECT_EQ(conflicts, std::vector<std::string>{"command beep"});
}

}  // namespace
}  // namespace script_test
