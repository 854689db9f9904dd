// The sandbox ads as a player sees them, in a real window under Xvfb: a test banner drawn at its
// position code in its size above the level's HUD, and an interstitial covering the whole
// window with its close button, both read from the pictures of the game's `screenshot` command.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/render/windowed_run_fixture.h"

namespace {

namespace fs = std::filesystem;
using render_test::count;
using render_test::Picture;
using render_test::Rgb;

struct Box : render_test::Box {
  int area() const { return (x1 - x0) * (y1 - y0); }
};

// The ad layer is 960 x 540 units on the 1280 x 720 window, 4/3 pixel each: the standard banner
// at the bottom (position code 1) is 427 x 67 pixels, centred on the bottom edge.
constexpr Box kBottomBanner{432, 658, 848, 716};
constexpr Box kBesideTheBanner{40, 658, 400, 716};
// The interstitial's close button, 16 units in from the top right corner, 130 x 48 units.
constexpr Box kCloseButton{1092, 26, 1252, 80};
constexpr Box kWholeWindow{0, 0, 1280, 720};

// The banner's pale cream face.
bool bannerFace(Rgb c) {
  return c.r > 0.9f && c.g > 0.88f && c.b > 0.72f && c.b < 0.93f;
}
// The "Test Ad" badge's yellow.
bool badgeYellow(Rgb c) {
  return c.r > 0.85f && c.g > 0.6f && c.g < 0.85f && c.b < 0.3f;
}
bool nearlyBlack(Rgb c) {
  return c.r < 0.15f && c.g < 0.15f && c.b < 0.18f;
}
bool white(Rgb c) {
  return c.r > 0.9f && c.g > 0.9f && c.b > 0.9f;
}

using AdOverlayScreenshot = render_test::WindowedRun;

TEST_F(AdOverlayScreenshot, ATestBannerAtItsPlaceAndAnInterstitialOverTheWholeWindow) {
  fs::path banner = dir_ / "banner.png";
  fs::path interstitial = dir_ / "interstitial.png";
  int rc = play(
      "pref set PrivacyAccepted string yes\n"
      "config remote.RemoteSmallMidBanner Yes\n"
      "config remote.RemoteInterstital Yes\n"
      "launch 0\n"
      "waitfor 4 value AdsManager.isInitialized true\n"
      "wait 1.2\n"
      "pref set GameMode string Mode1\n"
      "pref set selectedlevelmode1 int 0\n"
      "load 2\n"
      "frames 2\n"
      "waitfor 1 banner bannerView shown\n"
      "frames 2\n"
      "screenshot " +
      banner.string() +
      "\n"
      "call AdsManager.ShowInterstitial\n"
      "expect ad interstitial\n"
      "frames 2\n"
      "screenshot " +
      interstitial.string() + "\n");
  if (noWindow())
    GTEST_SKIP() << "the game could not open a window on " << display_ << ": " << output_;
  ASSERT_EQ(rc, 0) << output_;

  Picture pic = load(banner);
  ASSERT_EQ(pic.width, 1280) << output_;
  int face = count(pic, kBottomBanner, bannerFace);
  EXPECT_GT(face, kBottomBanner.area() / 2) << "no banner at the bottom of the window";
  EXPECT_GT(count(pic, {424, 652, 520, 680}, badgeYellow), 300) << "no test-ad badge";
  EXPECT_LT(count(pic, kBesideTheBanner, bannerFace), kBesideTheBanner.area() / 20)
      << "the banner is wider than its 320 units";

  Picture full = load(interstitial);
  ASSERT_EQ(full.width, 1280);
  EXPECT_GT(count(full, kWholeWindow, nearlyBlack), kWholeWindow.area() * 3 / 4)
      << "the interstitial does not cover the level";
  EXPECT_GT(count(full, kCloseButton, white), kCloseButton.area() / 2) << "no close button";
  EXPECT_GT(count(full, {0, 0, 170, 50}, badgeYellow), 2000) << "no test-ad badge";
}

}  // namespace
