// The main menu played in a real window: the main page over the showroom (its play button, the
// coin in the top bar, the truck on the turntable), and the garage page showing each of the two
// trucks, which look clearly different.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/render/windowed_run_fixture.h"

namespace {

namespace fs = std::filesystem;
using render_test::Box;
using render_test::count;
using render_test::distinctColours;
using render_test::Picture;
using render_test::Rgb;

constexpr Box kPlayButton{470, 590, 810, 655};
constexpr Box kCoin{960, 124, 1000, 162};
constexpr Box kShowroom{420, 230, 900, 520};

bool green(Rgb c) {
  return c.g > 0.55f && c.r < 0.45f && c.b < 0.5f;
}
bool gold(Rgb c) {
  return c.r > 0.8f && c.g > 0.55f && c.b < 0.35f;
}
// Truck 0's cab: much red and green, little blue. Truck 1's: blue well above the rest.
bool yellowPaint(Rgb c) {
  return c.r > 0.45f && c.g > 0.3f && c.b < 0.45f * c.g && c.r > c.b * 2.5f;
}
bool bluePaint(Rgb c) {
  return c.b > 0.45f && c.b > c.r * 2.0f && c.b > c.g * 1.4f;
}

using MenuScreenshot = render_test::WindowedRun;

TEST_F(MenuScreenshot, TheMainPageAndTheGarageWithBothTrucks) {
  fs::path main = dir_ / "main.png", first = dir_ / "truck0.png", second = dir_ / "truck1.png";
  int rc = play("launch 1\nframes 3\nscreenshot " + main.string() +
                "\ntap MainMenu.Play\nwaitfor 4 visible MainMenu.Garagepanel true\nframes 2\n"
                "screenshot " +
                first.string() + "\ntap GarageController.NextCar\nframes 2\nscreenshot " +
                second.string() + "\n");
  if (noWindow()) GTEST_SKIP() << "the game could not open a window on " << display_;
  ASSERT_EQ(rc, 0) << output_;

  Picture pic = load(main);
  ASSERT_EQ(pic.width, render_test::kWindowWidth) << output_;
  EXPECT_GT(distinctColours(pic), 40) << "the menu is (nearly) one colour";
  EXPECT_GT(count(pic, kPlayButton, green), 15000) << "no play button";
  EXPECT_GT(count(pic, kCoin, gold), 400) << "no coin in the top bar";
  EXPECT_GT(count(pic, kShowroom, yellowPaint), 8000) << "no truck on the turntable";

  Picture truck0 = load(first);
  ASSERT_EQ(truck0.width, render_test::kWindowWidth);
  EXPECT_GT(count(truck0, kShowroom, yellowPaint), 8000);
  EXPECT_LT(count(truck0, kShowroom, bluePaint), 500);
  Picture truck1 = load(second);
  ASSERT_EQ(truck1.width, render_test::kWindowWidth);
  EXPECT_GT(count(truck1, kShowroom, bluePaint), 8000) << "the second truck is not the blue one";
  EXPECT_LT(count(truck1, kShowroom, yellowPaint), 500);
}

}  // namespace
