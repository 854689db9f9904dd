// Every kind of expectation, against the menu scene: what holds passes, what does not fails
// with what was found.
#include <gtest/gtest.h>

#include "engine/store/store.h"
#include "script_fixture.h"

namespace script_test {
namespace {

// Launches the menu scene, runs one frame and evaluates a single expectation line for each row,
// checking the pass and fail counts and the text of the FAIL line. The tests after the table take
// what one line cannot show: which of several probes a bare type name means, and from which moment
// log lines and ad calls are counted. Those drive the scene through script commands and the host's
// frame hook.
struct ExpectCase {
  const char* line;
  bool holds;
  const char* got;  // part of the FAIL line when it does not hold
};

class Expectation : public ScriptTest, public ::testing::WithParamInterface<ExpectCase> {
 protected:
  // One preference of each type, so the table can tell a wrong value from a wrong type or a wrong
  // key.
  void SetUp() override {
    auto* store = world.service<engine::Store>();
    store->setInt("Coins", 3);
    store->setFloat("Best Time", 12.5f);
    store->setString("Name", "Big Rig");
  }
};

TEST_P(Expectation, HoldsOrSaysWhatItFound) {
  auto r = run(std::string("launch\nframes 1\n") + GetParam().line + "\n");
  EXPECT_EQ(r.passed, GetParam().holds ? 1 : 0) << printed();
  EXPECT_EQ(r.failed, GetParam().holds ? 0 : 1) << printed();
  if (!GetParam().holds) {
    EXPECT_NE(printed().find("FAIL t.scn:3: expected "), std::string::npos) << printed();
    EXPECT_NE(printed().find(std::string("got ") + GetParam().got), std::string::npos) << printed();
  }
}

// Stored types matter: Coins is the int 3, so 3.0 does not match it, and keys are case-sensitive,
// so name is missing although Name exists. A trailing number is a tolerance: count is 0, which
// lies within 0.5 of 0.4, and a z of 3 lies within 0.6 of 3.5. A position given as two numbers
// leaves the truck's third coordinate out of the comparison. Rows that name a wrong type, index or
// object must fail with the reason, not stop the file.
INSTANTIATE_TEST_SUITE_P(
    Kinds, Expectation,
    ::testing::Values(
        ExpectCase{"expect scene 0", true, ""}, ExpectCase{"expect scene 1", false, "scene 0"},
        ExpectCase{"expect pref Coins 3", true, ""},
        ExpectCase{"expect pref Coins 4", false, "3 (int)"},
        ExpectCase{"expect pref Coins 3.0", false, "3 (int)"},
        ExpectCase{"expect pref \"Best Time\" 12.5", true, ""},
        ExpectCase{"expect pref \"Best Time\" 12.6", false, "12.5 (float)"},
        ExpectCase{"expect pref Name \"Big Rig\"", true, ""},
        ExpectCase{"expect pref name \"Big Rig\"", false, "missing"},
        ExpectCase{"expect pref Lives missing", true, ""},
        ExpectCase{"expect pref Coins missing", false, "3 (int)"},
        ExpectCase{"expect active #Panel false", true, ""},
        ExpectCase{"expect active Probe.panel true", false, "false"},
        ExpectCase{"expect visible #Menu true", true, ""},
        ExpectCase{"expect visible #Nobody true", false, "no object named Nobody"},
        ExpectCase{"expect text Probe.label \"menu\"", true, ""},
        ExpectCase{"expect text #Decoy.Probe.label \"decoy\"", true, ""},
        ExpectCase{"expect text Probe.count \"0\"", false, "Probe.count is not a text"},
        ExpectCase{"expect value Probe.laps[2] 4", true, ""},
        ExpectCase{"expect value Probe.laps[0] 4", false, "3"},
        ExpectCase{"expect value Probe.laps[3] 4", false, "Probe.laps[3] is out of range"},
        ExpectCase{"expect value Probe.count 0.4 0.5", true, ""},
        ExpectCase{"expect value Probe.flag false", true, ""},
        ExpectCase{"expect value Probe.label 1", false, "Probe.label has no numeric value"},
        ExpectCase{"expect value Probe.Instance 1", false, "Probe.Instance has no numeric value"},
        ExpectCase{"expect value Ghost.count 1", false, "unknown component type Ghost"},
        ExpectCase{"expect position #Truck 1 2 3", true, ""},
        ExpectCase{"expect position #Truck 1 2", true, ""},
        ExpectCase{"expect position #Truck 1 2 3.5", false, "(1, 2, 3)"},
        ExpectCase{"expect position #Truck 1 2 3.5 0.6", true, ""},
        ExpectCase{"expect position Probe.spot 4 5 6", true, ""},
        ExpectCase{"expect timescale 1", true, ""}, ExpectCase{"expect timescale 0", false, "1"},
        ExpectCase{"expect volume 1", false, "nothing (no audio)"},
        ExpectCase{"expect log \"never written\"", false, "0 lines"},
        ExpectCase{"expect nolog \"never written\"", true, ""},
        ExpectCase{"expect logcount \"never written\" 0", true, ""},
        ExpectCase{"expect adcalls \"\"", true, ""},
        ExpectCase{"expect adcalls \"ShowBanner\"", false, "\"\""}));

TEST_F(ScriptTest, ReferencesReachThePublishedInstanceBeforeOtherComponents) {
  // Decoy comes first in the scene, but Menu's probe publishes itself.
  auto r = run("launch\nexpect text Probe.label \"menu\"\n");
  EXPECT_EQ(r.failed, 0) << printed();
}

// Scene 1 has no published instance, so the bare type name falls back to the probe on Hidden, and
// the second line confirms that this object is not visible.
TEST_F(ScriptTest, WithoutAnInstanceTheFirstComponentCountsEvenWhenInactive) {
  auto r = run("launch 1\nexpect text Probe.label \"hidden\"\nexpect visible #Hidden false\n");
  EXPECT_EQ(r.failed, 0) << printed();
}

// Before launch the count includes the early line; launch moves the starting point, so nolog holds
// right after it. The two calls then give exactly two lines, and the text need only be part of a
// line.
TEST_F(ScriptTest, LogExpectationsCountOnlyLinesSinceLaunch) {
  log.info("probe shouts early");
  auto r =
      run("expect logcount \"probe shouts\" 1\n"
          "launch\n"
          "expect nolog \"probe shouts\"\n"
          "call Probe.Shout\ncall Probe.Shout\n"
          "expect logcount \"probe shouts menu\" 2\n"
          "expect log \"shouts menu\"\n");
  EXPECT_EQ(r.failed, 0) << printed();
  EXPECT_EQ(r.passed, 4);
}

// The entry "before" is there ahead of launch and must not show up. Frames 1 and 2 record
// RequestBanner and Show; after the clear, frame 3 records another Show, which is then the only
// call left to read.
TEST_F(ScriptTest, AdCallsReadSinceLaunchOrTheLastClear) {
  host.ads = {"before"};
  host.onFrame = [&](int frame) { host.ads.push_back(frame == 1 ? "RequestBanner" : "Show"); };
  auto r =
      run("launch\nframes 2\n"
          "expect adcalls \"RequestBanner  Show\"\n"
          "adcalls clear\nframes 1\n"
          "expect adcalls \"Show\"\n");
  EXPECT_EQ(r.failed, 0) << printed();
  EXPECT_EQ(r.passed, 2);
}

// Freeze stops the clock from within the game, and the check sees it with no frame run in between.
TEST_F(ScriptTest, TimescaleFollowsTheGame) {
  auto r = run("launch\ncall Probe.Freeze\nexpect timescale 0\n");
  EXPECT_EQ(r.failed, 0) << printed();
}

}  // namespace
}  // namespace script_test
