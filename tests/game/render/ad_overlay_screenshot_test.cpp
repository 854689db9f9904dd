// The sandbox ads as a player sees them, in a real window under Xvfb: a test banner drawn at its
// position code in its size above the level's HUD, and an interstitial covering the whole
// window with its close button, both read from the pictures of the game's `screenshot` command.
#include <stb/stb_image.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "game/render/xvfb_fixture.h"

namespace {

namespace fs = std::filesystem;

struct Rgb {
  float r, g, b;
};

struct Picture {
  int width = 0, height = 0;
  std::vector<unsigned char> rgb;
  Rgb at(int x, int y) const {
    const unsigned char* p = &rgb[static_cast<std::size_t>((y * width + x) * 3)];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f};
  }
};

struct Box {
  int x0, y0, x1, y1;  // pixels, inclusive-exclusive
  int area() const { return (x1 - x0) * (y1 - y0); }
};

// The ad layer is 960 x 540 units on the 1280 x 720 window, 4/3 pixel each: the standard banner
// at the bottom (position code 1) is 427 x 67 pixels, centred on the bottom edge.
constexpr Box kBottomBanner{432, 658, 848, 716};
constexpr Box kBesideTheBanner{40, 658, 400, 716};
// The interstitial's close button, 16 units in from the top right corner, 130 x 48 units.
constexpr Box kCloseButton{1092, 26, 1252, 80};
constexpr Box kWholeWindow{0, 0, 1280, 720};

template <class Pred>
int count(const Picture& pic, Box b, Pred pred) {
  int n = 0;
  for (int y = b.y0; y < b.y1; ++y)
    for (int x = b.x0; x < b.x1; ++x)
      n += pred(pic.at(x, y)) ? 1 : 0;
  return n;
}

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

class AdOverlayScreenshot : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string why;
    display_ = render_test::XvfbDisplay::ensure(why);
    if (display_.empty()) GTEST_SKIP() << "no X display for a windowed run: " << why;
    dir_ = fs::temp_directory_path() / ("rigway-adshot-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override {
    std::error_code ec;
    if (!dir_.empty()) fs::remove_all(dir_, ec);
  }

  int play(const std::string& script) {
    fs::path scn = dir_ / "ads.scn";
    std::ofstream(scn) << script;
    std::string cmd = "DISPLAY=" + display_ + " LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy '" +
                      std::string(RIGWAY_BINARY) + "' --scenario '" + scn.string() + "' > '" +
                      (dir_ / "out.txt").string() + "' 2>&1";
    int rc = std::system(cmd.c_str());
    std::ifstream in(dir_ / "out.txt");
    std::stringstream s;
    s << in.rdbuf();
    output_ = s.str();
    return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
  }

  Picture load(const fs::path& file) const {
    Picture pic;
    int n = 0;
    unsigned char* data = stbi_load(file.c_str(), &pic.width, &pic.height, &n, 3);
    if (!data) return pic;
    pic.rgb.assign(data, data + pic.width * pic.height * 3);
    stbi_image_free(data);
    return pic;
  }

  std::string display_;
  fs::path dir_;
  std::string output_;
};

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
  if (output_.find("cannot open a window") != std::string::npos)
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
