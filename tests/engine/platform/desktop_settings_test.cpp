// The player's desktop settings file: what it keeps, what it refuses, and that nothing the
// player had is lost to a bad file.
#include "engine/platform/desktop_settings.h"

#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "engine/store/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using engine::DesktopSettings;
using engine::test_support::TempDir;

// Gives each test its own folder and log. Tests read the log as part of the result, since a quiet
// load and a reported one can return the same settings.
class DesktopSettingsTest : public ::testing::Test {
 protected:
  DesktopSettingsTest() { log.setStderr(false); }
  fs::path file() const { return dir / DesktopSettings::kFileName; }
  // The temporary stream closes at the end of the statement, so the text is on disk before a load
  // reads it. A second call replaces the earlier text.
  void write(const std::string& text) { std::ofstream(file()) << text; }

  TempDir dir;
  engine::Log log;
};

TEST_F(DesktopSettingsTest, AFreshDataFolderGivesTheDefaultsQuietly) {
  DesktopSettings s = DesktopSettings::load(file(), log);
  EXPECT_EQ(s, DesktopSettings{});
  EXPECT_EQ(s.window.width, 1280);
  EXPECT_EQ(s.window.height, 720);
  EXPECT_FALSE(s.window.x.has_value());
  // A missing file is the normal first start and must not be logged as a fault.
  EXPECT_EQ(log.lineCount(), 0u);
}

TEST_F(DesktopSettingsTest, WhatIsSavedComesBackAndNoHalfWrittenFileStays) {
  DesktopSettings s;
  // Every value here differs from the usual start, and the negative x is a real place, as on a
  // monitor to the left of the main one.
  s.window = {1600, 900, -1200, 40, true, false};
  s.frameCap = 75;
  s.vsync = false;
  s.softwareRenderThreads = 3;
  ASSERT_TRUE(s.save(file(), log));
  EXPECT_EQ(DesktopSettings::load(file(), log), s);
  // The name a half-finished save would leave behind must be gone once save has returned true.
  EXPECT_FALSE(fs::exists(dir / "settings.json.new"));
  EXPECT_EQ(log.lineCount(), 0u);
}

// One file with a single bad value in it, and the path of that value as the log should give it.
struct BadValue {
  const char* name;
  std::string json;
  std::string logged;  // the error line names the value
};

class DesktopSettingsBadValue : public DesktopSettingsTest,
                                public ::testing::WithParamInterface<BadValue> {};

TEST_P(DesktopSettingsBadValue, KeepsTheDefaultOfThatValueAndTheRest) {
  write(GetParam().json);
  DesktopSettings s = DesktopSettings::load(file(), log);
  DesktopSettings expected;
  // 800 is not the default of 720, so equality shows both that the bad value fell back and that
  // the good one beside it was still read.
  expected.window.height = 800;  // every case also holds a good height
  EXPECT_EQ(s, expected);
  EXPECT_TRUE(log.contains(GetParam().logged)) << log.linesSince(0).front().text;
}

// HugeWidth does not fit a 32-bit int, so it must be refused rather than cut down to some width
// that looks valid. The text and number cases check that no type is quietly converted.
const BadValue kBadValues[] = {
    {"TinyWidth", R"({"window": {"width": 10, "height": 800}})", "/window/width"},
    {"HugeWidth", R"({"window": {"width": 99999999999, "height": 800}})", "/window/width"},
    {"WidthAsText", R"({"window": {"width": "wide", "height": 800}})", "/window/width"},
    {"NegativeFrameCap", R"({"frameCap": -1, "window": {"height": 800}})", "/frameCap"},
    {"VsyncAsText", R"({"vsync": "yes", "window": {"height": 800}})", "/vsync"},
    {"TooManyThreads", R"({"softwareRenderThreads": 500, "window": {"height": 800}})",
     "/softwareRenderThreads"},
    {"FullscreenAsNumber", R"({"window": {"fullscreen": 1, "height": 800}})", "/window/fullscreen"},
};

INSTANTIATE_TEST_SUITE_P(Values, DesktopSettingsBadValue, ::testing::ValuesIn(kBadValues),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DesktopSettingsTest, APlaceNeedsBothCoordinates) {
  // With x alone the place is dropped as a whole, so the window is not put at a half-known
  // position.
  write(R"({"window": {"x": 100}})");
  EXPECT_FALSE(DesktopSettings::load(file(), log).window.x.has_value());
  write(R"({"window": {"x": -1920, "y": 0}})");
  DesktopSettings s = DesktopSettings::load(file(), log);
  EXPECT_EQ(s.window.x, -1920);
  // Zero is a given coordinate and not a missing one. An empty optional would compare unequal to 0
  // here.
  EXPECT_EQ(s.window.y, 0);
}

TEST_F(DesktopSettingsTest, AFileThatIsNotJsonIsMovedAsideWhole) {
  // Cut off in the middle of an object, so no part can be used, not even the width that reads
  // well.
  write("{\"window\": {\"width\": 1600,");
  DesktopSettings s = DesktopSettings::load(file(), log);
  EXPECT_EQ(s, DesktopSettings{});
  EXPECT_FALSE(fs::exists(file()));
  int aside = 0;
  for (const auto& e : fs::directory_iterator(dir.path())) {
    // Searching backwards from index 0 can only match at the start, which makes this a prefix
    // test. The rest of the name is left open.
    if (e.path().filename().string().rfind("settings.json.bad-", 0) != 0) continue;
    ++aside;
    std::ifstream in(e.path());
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "{\"window\": {\"width\": 1600,");
    EXPECT_TRUE(log.contains("moved to " + e.path().string()));
  }
  // Also guards the checks in the loop, which would pass unseen if no file matched.
  EXPECT_EQ(aside, 1);
}

TEST_F(DesktopSettingsTest, AFolderThatCannotTakeTheFileSaysSo) {
  // An ordinary file takes the folder's name, so the folder can be neither created nor written
  // into.
  std::ofstream(dir / "blocker") << "a file where the folder should be";
  EXPECT_FALSE(DesktopSettings{}.save(dir / "blocker" / DesktopSettings::kFileName, log));
  EXPECT_TRUE(log.contains("cannot write the settings"));
}

struct RateCase {
  int frameCap;
  bool vsync;
  int refreshRate;
  int expected;
};

// A cap above 0 wins over everything, even a display slower than it: cap 240 at 60 Hz gives 240.
// Without a cap, vsync follows the display, and 60 is used when vsync is off or the refresh rate
// is unknown (0).
TEST(DesktopFrameRate, TheCapTheDisplayOrSixty) {
  const RateCase cases[] = {
      {0, true, 144, 144}, {0, true, 0, 60},      {0, false, 144, 60},
      {30, true, 144, 30}, {240, false, 60, 240},
  };
  for (const RateCase& c : cases) {
    DesktopSettings s;
    s.frameCap = c.frameCap;
    s.vsync = c.vsync;
    EXPECT_EQ(s.targetFrameRate(c.refreshRate), c.expected)
        << "cap " << c.frameCap << " vsync " << c.vsync << " refresh " << c.refreshRate;
  }
}

// From four cores up the count is half the cores, held at 4: 4 gives 2, 8 gives 4 and 64 still
// gives 4. Zero cores must still yield one thread.
TEST(SoftwareRenderThreads, NeverOnePerCoreOnABigMachineAndAtLeastOne) {
  EXPECT_EQ(engine::softwareRenderThreadsFor(0), 1);
  EXPECT_EQ(engine::softwareRenderThreadsFor(1), 1);
  EXPECT_EQ(engine::softwareRenderThreadsFor(2), 2);
  EXPECT_EQ(engine::softwareRenderThreadsFor(4), 2);
  EXPECT_EQ(engine::softwareRenderThreadsFor(8), 4);
  EXPECT_EQ(engine::softwareRenderThreadsFor(64), 4);
}

}  // namespace
