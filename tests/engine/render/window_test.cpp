// The SDL window: a clear message instead of a crash when there is no desktop, and the screen
// saver held off only while the game asks for it.
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include "display_fixture.h"
#include "engine/platform/window.h"

namespace {

TEST(WindowTest, NoVideoDriverGivesAClearErrorAndNoWindow) {
  std::string saved = std::getenv("SDL_VIDEODRIVER") ? std::getenv("SDL_VIDEODRIVER") : "";
  setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
  std::string error;
  auto window = engine::Window::open({}, error);
  saved.empty() ? unsetenv("SDL_VIDEODRIVER") : setenv("SDL_VIDEODRIVER", saved.c_str(), 1);
  EXPECT_EQ(window, nullptr);
  EXPECT_NE(error.find("cannot start SDL video"), std::string::npos) << error;
}

class OpenWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string why;
    if (!render_test::TestDisplay::ensure(why)) GTEST_SKIP() << "no display: " << why;
    engine::WindowOptions o;
    o.hidden = true;
    o.width = 200;
    o.height = 100;
    window = engine::Window::open(o, why);
    if (!window) GTEST_SKIP() << "no GL window: " << why;
  }
  std::unique_ptr<engine::Window> window;
};

TEST_F(OpenWindowTest, OpensAtTheAskedSize) {
  EXPECT_EQ(window->size(), (engine::Vec2{200, 100}));
  EXPECT_GE(window->drawableSize().x, 200);
}

TEST_F(OpenWindowTest, ScreenSaverWaitsOnlyWhileTheGameWantsTheScreenOn) {
  window->setKeepScreenOn(true);
  EXPECT_FALSE(SDL_IsScreenSaverEnabled());
  window->setKeepScreenOn(false);
  EXPECT_TRUE(SDL_IsScreenSaverEnabled());
}

}  // namespace
