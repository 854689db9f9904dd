// The first simulation level played in a real window under Xvfb with Mesa's software renderer,
// checked through the picture the game's own `screenshot` command writes: something was drawn,
// the HUD clock sits in its place at the top, and the truck is where the chase camera looks.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/render/image_file.h"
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
};

// The window's default 1280 x 720 shows the 1920 x 1080 canvas at two thirds: the clock's
// 300 x 96 back sits centred 480 units above the middle.
constexpr int kWidth = 1280, kHeight = 720;
constexpr Box kClock{540, 8, 740, 72};
// Where the chase camera's look point lands, with room for the truck around it.
constexpr Box kCentre{520, 240, 760, 480};

class LevelScreenshot : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string why;
    display_ = render_test::XvfbDisplay::ensure(why);
    if (display_.empty()) GTEST_SKIP() << "no X display for a windowed run: " << why;
    dir_ = fs::temp_directory_path() / ("rigway-shot-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override {
    std::error_code ec;
    if (!dir_.empty()) fs::remove_all(dir_, ec);
  }

  // Plays `script` in the window; the run's output is kept for the failure message.
  int play(const std::string& script) {
    fs::path scn = dir_ / "shot.scn";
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
    engine::ImagePixels pixels;
    std::string error;
    if (!engine::readImageFile(file, pixels, error)) return pic;
    pic.width = pixels.width;
    pic.height = pixels.height;
    for (std::size_t i = 0; i < pixels.rgba.size(); i += 4)
      pic.rgb.insert(pic.rgb.end(), pixels.rgba.begin() + static_cast<long>(i),
                     pixels.rgba.begin() + static_cast<long>(i) + 3);
    return pic;
  }

  std::string display_;
  fs::path dir_;
  std::string output_;
};

template <class Pred>
int count(const Picture& pic, Box b, Pred pred) {
  int n = 0;
  for (int y = b.y0; y < b.y1; ++y)
    for (int x = b.x0; x < b.x1; ++x)
      n += pred(pic.at(x, y)) ? 1 : 0;
  return n;
}

int distinctColours(const Picture& pic) {
  std::set<int> seen;
  for (std::size_t i = 0; i + 2 < pic.rgb.size(); i += 3 * 7)
    seen.insert((pic.rgb[i] >> 4) << 8 | (pic.rgb[i + 1] >> 4) << 4 | pic.rgb[i + 2] >> 4);
  return static_cast<int>(seen.size());
}

bool white(Rgb c) {
  return c.r > 0.85f && c.g > 0.85f && c.b > 0.85f;
}
// The first truck's cab paint, lit or in shade: much red and green, little blue.
bool cabYellow(Rgb c) {
  return c.r > 0.45f && c.g > 0.3f && c.b < 0.45f * c.g && c.r > c.b * 2.5f;
}
float brightness(Rgb c) {
  return (c.r + c.g + c.b) / 3;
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
      "wait 1\n"
      "screenshot " +
      shot.string() + "\n");
  if (output_.find("cannot open a window") != std::string::npos)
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
