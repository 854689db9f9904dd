// The game itself run in a real window under Xvfb with Mesa's software renderer, playing a
// scenario whose `screenshot` commands write the pictures these tests look at. Tests skip,
// saying why, when there is no display or the game cannot open a window on it.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace render_test {

struct Rgb {
  float r, g, b;
};

struct Picture {
  int width = 0, height = 0;
  std::vector<unsigned char> rgb;
  Rgb at(int x, int y) const {
    const unsigned char* p = &rgb[(static_cast<std::size_t>(y) * width + x) * 3];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f};
  }
};

struct Box {
  int x0, y0, x1, y1;  // pixels, inclusive-exclusive
};

// The window's default 1280 x 720 shows the 1920 x 1080 canvas at two thirds.
constexpr int kWindowWidth = 1280, kWindowHeight = 720;

class WindowedRun : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Plays `script` in the window; the run's output is kept for the failure message. With a
  // data folder, the run keeps its saved game and files there.
  int play(const std::string& script, const std::filesystem::path& dataDir = {});
  // True, after a play, when the game found no window to open (the test should skip).
  bool noWindow() const { return output_.find("cannot open a window") != std::string::npos; }
  Picture load(const std::filesystem::path& file) const;

  std::string display_;
  std::filesystem::path dir_;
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

// How many coarse colours a sample of the picture holds: a blank frame has one or two.
int distinctColours(const Picture& pic);

inline float brightness(Rgb c) {
  return (c.r + c.g + c.b) / 3;
}

}  // namespace render_test
