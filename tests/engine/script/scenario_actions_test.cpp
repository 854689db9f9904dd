// Commands that act on the game: calls by name, fields set through the registry, the saved
// state, and what goes to the host (network, kit settings, driving, teleporting).
#include <gtest/gtest.h>

#include "engine/store/store.h"
#include "script_fixture.h"

namespace script_test {
namespace {

using ActionTest = ScriptTest;

// Runs short scenario texts and checks what they did, either to the live components and the store
// or to the fake host. The host records each request as plain data, so network, config, drive and
// teleport commands are checked by comparing lists. SetField covers the set command with one row
// per kind of field, and each row's own function looks at the result.
TEST_F(ActionTest, CallRunsTheOperationOnTheLiveInstance) {
  auto r = run("launch\ncall Probe.Bump\ncall Probe.Add 5\ncall Probe.Rename \"big rig\"\n");
  EXPECT_EQ(r.failed, 0) << printed();
  // Bump adds 1 and Add adds 5 to a count that starts at 0. The Decoy object has a Probe too, and
  // its count must stay 0.
  EXPECT_EQ(probe("Menu").count, 6);
  EXPECT_EQ(probe("Menu").label, "big rig");
  EXPECT_EQ(probe("Decoy").count, 0);
}

// Scene 1 holds its Probe on the inactive object Hidden, so the lookup may not stop at active
// objects.
TEST_F(ActionTest, CallReachesAComponentOnAnInactiveObject) {
  auto r = run("launch 1\ncall Probe.Rename found\n");
  EXPECT_EQ(r.failed, 0) << printed();
  EXPECT_EQ(probe("Hidden").label, "found");
}

// The exception costs one failure and does not end the run: the expectation on the next line is
// still evaluated and passes.
TEST_F(ActionTest, AThrowingCallIsCaughtByTheGuardAndLogged) {
  auto r = run("launch\ncall Probe.Boom\nexpect scene 0\n");
  EXPECT_EQ(r.failed, 1);
  EXPECT_EQ(r.passed, 1);
  EXPECT_TRUE(log.contains("probe exploded"));
}

// The function receives the fixture itself, since the probes it must look at exist only once the
// scenario has launched its scene.
struct SetCase {
  const char* command;
  std::function<bool(ScriptTest&)> took;
};

class SetField : public ScriptTest, public ::testing::WithParamInterface<SetCase> {};

TEST_P(SetField, WritesThroughTheRegistry) {
  auto r = run(std::string("launch\n") + GetParam().command + "\n");
  EXPECT_EQ(r.failed, 0) << printed();
  EXPECT_TRUE(GetParam().took(*this)) << GetParam().command;
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, SetField,
    ::testing::Values(
        SetCase{"set Probe.count -7", [](ScriptTest& t) { return t.probe("Menu").count == -7; }},
        SetCase{"set Probe.speed 2.5", [](ScriptTest& t) { return t.probe("Menu").speed == 2.5f; }},
        SetCase{"set Probe.flag true", [](ScriptTest& t) { return t.probe("Menu").flag; }},
        SetCase{"set Probe.label \"a b\"",
                [](ScriptTest& t) { return t.probe("Menu").label == "a b"; }},
        SetCase{"set Probe.laps[1] 9",
                [](ScriptTest& t) {
                  // Only index 1 is replaced; the 3 and the 4 around it are the values the probe
                  // starts with.
                  return t.probe("Menu").laps == std::vector<int>{3, 9, 4};
                }},
        SetCase{"set Probe.spot \"1 2 3\"",
                [](ScriptTest& t) {
                  return t.probe("Menu").spot == engine::Vec3{1, 2, 3};
                }},
        SetCase{"set Probe.panel #Truck",
                [](ScriptTest& t) { return t.probe("Menu").panel.get() == &t.object("Truck"); }},
        SetCase{"set Probe.panel none", [](ScriptTest& t) { return !t.probe("Menu").panel; }},
        SetCase{"set #Decoy.Probe.count 4",
                [](ScriptTest& t) { return t.probe("Decoy").count == 4; }}));

// The store is there before any scene is launched, and each value is read back by the getter of
// the type named in the command. Quotes let a key or a text contain a space.
TEST_F(ActionTest, PrefsCanBeSetBeforeLaunch) {
  auto r =
      run("pref set Coins int 12\npref set \"Best Time\" float 9.5\npref set Name string \"A B\"\n"
          "launch\nexpect pref Coins 12\n");
  EXPECT_EQ(r.failed, 0) << printed();
  auto* store = world.service<engine::Store>();
  EXPECT_EQ(store->getInt("Coins"), 12);
  EXPECT_FLOAT_EQ(store->getFloat("Best Time"), 9.5f);
  EXPECT_EQ(store->getString("Name"), "A B");
}

// The commands before launch reach the host as well, and a setting arrives as one key=value text.
// A launch without a number asks for scene 0.
TEST_F(ActionTest, NetworkAndKitSettingsGoToTheHost) {
  run("network off\nconfig ads.fillRate 0.5\nlaunch\nnetwork on\n");
  EXPECT_EQ(host.network, (std::vector<bool>{false, true}));
  EXPECT_EQ(host.configs, std::vector<std::string>{"ads.fillRate=0.5"});
  EXPECT_EQ(host.launches, std::vector<int>{0});
}

// The first drive names no brake, which the host sees as 0. No frames run between the two
// commands, yet both are recorded.
TEST_F(ActionTest, DriveHoldsUntilChangedAndBrakesDefaultToZero) {
  run("launch\ndrive 1 -0.5\ndrive 0 0 1\n");
  EXPECT_EQ(host.drives, (std::vector<std::string>{"1 -0.5 0", "0 0 1"}));
}

// The truck stands at 1 2 3 and carries the tag Player, so the tag and the name give the same
// point. Probe.spot is a vector field holding 4 5 6, used directly as the position.
TEST_F(ActionTest, TeleportResolvesItsTargetToAPosition) {
  auto r =
      run("launch\n"
          "teleport player to tag Player\n"
          "teleport player to type InputWatch\n"
          "teleport player to #Truck\n"
          "teleport player to Probe.spot\n"
          "teleport player to 0 1 -20.5\n");
  EXPECT_EQ(r.failed, 0) << printed();
  std::vector<engine::Vec3> want = {{1, 2, 3}, {0, 0, 0}, {1, 2, 3}, {4, 5, 6}, {0, 1, -20.5f}};
  EXPECT_EQ(host.teleports, want);
}

// Right after load 1 the scene is still 0; running one frame makes the switch.
TEST_F(ActionTest, LoadTakesEffectAtTheEndOfTheFrame) {
  auto r = run("launch\nload 1\nexpect scene 0\nframes 1\nexpect scene 1\n");
  EXPECT_EQ(r.failed, 0) << printed();
  EXPECT_EQ(r.passed, 2);
}

// Leading spaces in the tree show the depth, so they are part of the expected text: Panel is
// indented by four, Truck and Menu by two.
TEST_F(ActionTest, DumpsPrintPrefsTreeAndLog) {
  run("pref set Coins int 3\nlaunch\ncall Probe.Shout\ndump prefs\ndump tree\ndump log\n");
  const std::string p = printed();
  EXPECT_NE(p.find("\"Coins\" int 3"), std::string::npos) << p;
  EXPECT_NE(p.find("    Panel (inactive) []"), std::string::npos) << p;
  EXPECT_NE(p.find("  Truck tag=Player []"), std::string::npos) << p;
  EXPECT_NE(p.find("  Menu [Probe]"), std::string::npos) << p;
  EXPECT_NE(p.find("probe shouts menu"), std::string::npos) << p;
}

}  // namespace
}  // namespace script_test
