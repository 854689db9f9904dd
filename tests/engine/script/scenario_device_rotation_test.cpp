// The expectations that read the device and the transforms: `expect opened`, `expect quit` and
// `expect rotation`, what holds, what does not and what a FAIL line says was found.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/device/device.h"
#include "script_fixture.h"

namespace script_test {
namespace {

// Puts a Device into the world, lets a scenario run one frame in which the row's setup acts on it,
// then evaluates one expectation line. A row that should hold must give exactly one pass; a row
// that should not must give one failure whose text names what was found. A separate test covers
// lines too malformed to run.
struct CheckCase {
  const char* name;
  const char* setup;  // "open URL", "quit" or "" before the check
  const char* line;
  bool holds;
  const char* got;
};

class DeviceAndRotation : public ScriptTest, public ::testing::WithParamInterface<CheckCase> {
 protected:
  // The opener only answers true, so an accepted address counts as opened without a browser being
  // started.
  void SetUp() override {
    device = &world.addService(std::make_unique<engine::Device>(
        log, [](const std::vector<std::string>&) { return true; }));
  }
  // Owned by the world; this is only a way for the tests to reach it.
  engine::Device* device = nullptr;
};

TEST_P(DeviceAndRotation, HoldOrSayWhatWasFound) {
  const CheckCase& c = GetParam();
  std::string setup = c.setup;
  // Setup happens inside frame 1, after launch has built the scene, because Truck does not exist
  // before that. The later frames check keeps it from being applied twice.
  host.onFrame = [&](int frame) {
    if (frame != 1) return;
    // A prefix test: rfind from position 0 matches only at the start, and substr(5) then drops the
    // five characters of "open ".
    if (setup.rfind("open ", 0) == 0) device->openUrl(setup.substr(5));
    if (setup == "quit") device->requestQuit();
    // Turned in every row, so the rotation rows all compare against 0 176 0.
    object("Truck").transform().setLocalEulerAngles({0, 176, 0});
  };
  auto r = run(std::string("launch\nframes 1\n") + c.line + "\n");
  EXPECT_EQ(r.passed, c.holds ? 1 : 0) << printed();
  EXPECT_EQ(r.failed, c.holds ? 0 : 1) << printed();
  if (!c.holds) {
    EXPECT_NE(printed().find(std::string("got ") + c.got), std::string::npos) << printed();
  }
}

// Angles are compared modulo a full turn: -184 plus 360 is 176, while 360 and 720 both count as 0.
// Without a tolerance of its own a check accepts 175.7, which is 0.3 off, and refuses 175, which
// is 1 off; a fourth number of 1.5 lets 175 through. The file: address is refused by the device,
// so nothing counts as opened.
INSTANTIATE_TEST_SUITE_P(
    Checks, DeviceAndRotation,
    ::testing::Values(
        CheckCase{"NothingOpened", "", "expect opened none", true, ""},
        CheckCase{"NothingToFind", "", "expect opened \"store\"", false, "none"},
        CheckCase{"PartOfAnAddress", "open https://rigway.example/store/rigway",
                  "expect opened \"store/rigway\"", true, ""},
        CheckCase{"SomethingOpened", "open https://rigway.example/privacy", "expect opened none",
                  false, "\"https://rigway.example/privacy\""},
        CheckCase{"ARefusedAddressIsNotOpened", "open file:///etc/passwd", "expect opened none",
                  true, ""},
        CheckCase{"NoQuit", "", "expect quit false", true, ""},
        CheckCase{"QuitAsked", "quit", "expect quit true", true, ""},
        CheckCase{"QuitNotAsked", "", "expect quit true", false, "no quit asked for"},
        CheckCase{"Rotation", "", "expect rotation #Truck 0 176 0", true, ""},
        CheckCase{"RotationModulo360", "", "expect rotation #Truck 360 -184 720", true, ""},
        CheckCase{"RotationWithinTolerance", "", "expect rotation #Truck 0 175.7 0", true, ""},
        CheckCase{"RotationOutsideTolerance", "", "expect rotation #Truck 0 175 0", false,
                  "(0.00, 176.00, 0.00)"},
        CheckCase{"RotationOwnTolerance", "", "expect rotation #Truck 0 175 0 1.5", true, ""},
        CheckCase{"RotationOfNothing", "", "expect rotation #Nobody 0 0 0", false,
                  "no object named Nobody"}),
    [](const ::testing::TestParamInfo<CheckCase>& info) { return std::string(info.param.name); });

// A missing argument, a word that is neither true nor false, too few angles and an angle that is
// no number each end with exit code 2, not with a counted failure.
TEST_F(ScriptTest, BadlyFormedDeviceAndRotationChecksStopTheFile) {
  for (const char* line : {"expect opened", "expect quit maybe", "expect rotation #Truck 1 2",
                           "expect rotation #Truck 1 2 x"}) {
    auto r = run(std::string("launch\n") + line + "\n");
    EXPECT_EQ(r.exitCode, 2) << line << "\n" << printed();
  }
}

}  // namespace
}  // namespace script_test
