// The first simulation level in a real window, as the player sees it: the sun's shadow lies on
// the road beside the truck (a region that darkens when the shadows are on and stays lit when
// they are off, darker than the same road on the truck's other side), and the road shows its
// texture's grain and the water its waves rather than one flat colour.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "game/render/xvfb_fixture.h"

namespace {

namespace fs = std::filesystem;

struct Picture {
  int width = 0, height = 0;
  std::vector<unsigned char> rgb;
  float at(int x, int y) const {  // brightness 0..1
    const unsigned char* p = &rgb[(static_cast<std::size_t>(y) * width + x) * 3];
    return (p[0] + p[1] + p[2]) / (3 * 255.0f);
  }
};

Picture load(const fs::path& file) {
  Picture pic;
  int n = 0;
  unsigned char* data = stbi_load(file.c_str(), &pic.width, &pic.height, &n, 3);
  if (!data) return pic;
  pic.rgb.assign(data, data + static_cast<std::ptrdiff_t>(pic.width) * pic.height * 3);
  stbi_image_free(data);
  return pic;
}

class LevelLooks : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string why;
    display_ = render_test::XvfbDisplay::ensure(why);
    if (display_.empty()) GTEST_SKIP() << "no X display for a windowed run: " << why;
    dir_ = fs::temp_directory_path() / ("rigway-looks-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override {
    std::error_code ec;
    if (!dir_.empty()) fs::remove_all(dir_, ec);
  }
  int play(const std::string& script) {
    fs::path scn = dir_ / "looks.scn";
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

  std::string display_;
  fs::path dir_;
  std::string output_;
};

TEST_F(LevelLooks, TheTrucksShadowLiesBesideItAndTheGroundIsTextured) {
  fs::path lit = dir_ / "shadows.png", flat = dir_ / "no-shadows.png";
  int rc = play(
      "pref set GameMode string Mode1\n"
      "pref set selectedlevelmode1 int 0\n"
      "pref set CurrentCar int 0\n"
      "launch 2\n"
      "frames 2\n"
      "waitfor 12 visible GameManager.InstructionPanel false\n"
      "wait 1\n"
      "screenshot " +
      lit.string() +
      "\n"
      "set #Sun.Light.shadows false\n"
      "frames 2\n"
      "screenshot " +
      flat.string() + "\n");
  if (output_.find("cannot open a window") != std::string::npos)
    GTEST_SKIP() << "the game could not open a window on " << display_ << ": " << output_;
  ASSERT_EQ(rc, 0) << output_;
  Picture a = load(lit), b = load(flat);
  ASSERT_EQ(a.width, 1280) << output_;
  ASSERT_EQ(b.width, 1280);

  // Where the shadows darken the picture, round the truck in the lower middle of the picture.
  int shaded = 0;
  double sumX = 0, sumY = 0, inShadow = 0, mirrored = 0;
  for (int y = 380; y < 640; y += 2)
    for (int x = 400; x < 880; x += 2) {
      if (a.at(x, y) > b.at(x, y) * 0.82f) continue;
      ++shaded;
      sumX += x;
      sumY += y;
      inShadow += a.at(x, y);
      mirrored += a.at(1279 - x, y);  // the same road on the truck's other side
    }
  ASSERT_GT(shaded, 400) << "no shadow near the truck";
  EXPECT_NEAR(sumX / shaded, 640, 160) << "the shadow is not by the truck";
  EXPECT_NEAR(sumY / shaded, 510, 110);
  EXPECT_LT(inShadow / shaded, 0.82 * mirrored / shaded) << "not darker than beside the truck";

  // Away from the truck nothing changes but the shadows of what stands there: the sky is alike.
  int skyChanged = 0;
  for (int y = 100; y < 200; y += 4)
    for (int x = 300; x < 980; x += 4)
      skyChanged += std::fabs(a.at(x, y) - b.at(x, y)) > 0.03f;
  EXPECT_LT(skyChanged, 20);

  // The road below the truck shows its grain, and the water beside it its waves.
  auto spread = [&](const Picture& p, int x0, int y0, int x1, int y1) {
    double sum = 0, sq = 0;
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x, ++n) {
        sum += p.at(x, y);
        sq += p.at(x, y) * p.at(x, y);
      }
    double m = sum / n;
    return std::sqrt(std::max(0.0, sq / n - m * m));
  };
  EXPECT_GT(spread(b, 440, 640, 600, 700), 0.02) << "the road is one flat colour";
  EXPECT_GT(spread(b, 160, 420, 400, 470), 0.02) << "the water is one flat colour";
}

}  // namespace
