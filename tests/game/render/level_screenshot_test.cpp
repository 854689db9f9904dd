// The first simulation level played in a real window under Xvfb with Mesa's software renderer,
// checked through the picture the game's own `screenshot` command writes: something was drawn,
// the HUD clock sits in its place at the top, and the truck is where the chase camera looks.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/render/windowed_run_fixture.h"

namespace {

namespace fs = std::filesystem;
using render_test::Box;
using render_test::brightness;
using render_test::count;
using render_test::distinctColours;
using render_test::Picture;
using render_test::Rgb;

// The clock's 300 x 96 back sits centred 480 units above the middle.
constexpr int kWidth = render_test::kWindowWidth, kHeight = render_test::kWindowHeight;
constexpr Box kClock{540, 8, 740, 72};
// Where the chase camera's look point lands, with room for the truck around it.
constexpr Box kCentre{520, 240, 760, 480};

using LevelScreenshot = render_test::WindowedRun;

bool white(Rgb c) {
  return c.r > 0.85f && c.g > 0.85f && c.b > 0.85f;
}
// The first truck's cab paint, lit or in shade: much red and green, little blue.
bool cabYellow(Rgb c) {
  return c.r > 0.45f && c.g > 0.3f && c.b < 0.45f * c.g && c.r > c.b * 2.5f;
}

TEST_F(LevelScreenshot, AModeOneLevelShowsTheHudClockAndTheTruckAhead) {
  fs::path shot = dir_ / "level.png";
  int rc = play(
      "pref set GameMode string Mode1\n"
      "pref set selectedlevelmode1 int 0\n"
      "pref set CurrentCar int 0\n"
      "launch 2\n"
      "frames 2\n"
      "expect scene 2\n"
      "waitfor 12 visible GameManager.InstructionPanel false\n"
      "drive 1 0\n"
      // A clear sky, so nothing white behind the HUD but the clock's own figures.
      "set #Sun.Sky.cloudCover 0\n"
      "wait 1\n"
      "screenshot " +
      shot.string() + "\n");
  if (noWindow())
    GTEST_SKIP() << "the game could not open a window on " << display_ << ": " << output_;
  ASSERT_EQ(rc, 0) << output_;
  Picture pic = load(shot);
  ASSERT_EQ(pic.width, kWidth) << output_;
  ASSERT_EQ(pic.height, kHeight);

  EXPECT_GT(distinctColours(pic), 40) << "the picture is (nearly) one colour";

  // White digits on the clock's dimmed back; an undrawn HUD would leave plain bright sky there.
  int digits = count(pic, kClock, white);
  int dimmed = count(pic, kClock, [](Rgb c) { return brightness(c) < 0.5f; });
  EXPECT_GT(digits, 250) << "no clock digits";
  EXPECT_GT(dimmed, 8000) << "no clock back";
  EXPECT_LT(count(pic, {540, 90, 740, 110}, white), 20) << "the clock runs past its place";

  int cab = 0;
  long sumX = 0;
  for (int y = kCentre.y0; y < kCentre.y1; ++y)
    for (int x = kCentre.x0; x < kCentre.x1; ++x)
      if (cabYellow(pic.at(x, y))) {
        ++cab;
        sumX += x;
      }
  EXPECT_GT(cab, 1500) << "no truck where the camera looks";
  if (cab > 0) {
    EXPECT_NEAR(static_cast<double>(sumX) / cab, kWidth / 2.0, 60);
  }
  EXPECT_LT(count(pic, {0, 240, 200, 480}, cabYellow), 100) << "truck paint away from the truck";
}

}  // namespace
