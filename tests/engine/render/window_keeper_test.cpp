// The window's size, place and fullscreen reach the settings file once the window has stayed
// put, and a fullscreen window keeps the size to come back to.
#include "engine/platform/window_keeper.h"

#include <SDL2/SDL.h>

#include <gtest/gtest.h>

#include "display_fixture.h"
#include "engine/log/log.h"
#include "engine/platform/window.h"
#include "engine/store/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using engine::DesktopSettings;

// Opens a real 400 by 300 window, changes it through SDL or the engine, and reads the settings
// file back to see what the keeper wrote. Each test lets the display settle, calls note with a
// made-up time in seconds, and then either lets enough of that time pass or forces the write with
// flush. Without a display or a GL window the tests are skipped.
class WindowKeeperTest : public ::testing::Test {
 protected:
  void SetUp() override {
    log.setStderr(false);
    std::string why;
    if (!render_test::TestDisplay::ensure(why)) GTEST_SKIP() << "no display: " << why;
    engine::WindowOptions o;
    o.width = 400;
    o.height = 300;
    o.x = 40;
    o.y = 30;
    o.vsync = false;
    window = engine::Window::open(o, why);
    if (!window) GTEST_SKIP() << "no GL window: " << why;
    keeper = std::make_unique<engine::WindowKeeper>(*window, settings, file(), log);
  }
  fs::path file() const { return dir / DesktopSettings::kFileName; }
  SDL_Window* sdl() const { return SDL_GetWindowFromID(window->id()); }
  // Lets the display server answer before the window is asked about itself.
  void settle() {
    // Twenty rounds with a 5 ms pause give the server at least 100 ms.
    for (int i = 0; i < 20; ++i) {
      SDL_PumpEvents();
      SDL_Delay(5);
    }
  }

  engine::Log log;
  engine::test_support::TempDir dir;
  DesktopSettings settings;
  std::unique_ptr<engine::Window> window;
  // Declared last so that it is destroyed first, while the window, settings and log it was built
  // with still exist.
  std::unique_ptr<engine::WindowKeeper> keeper;
};

TEST_F(WindowKeeperTest, ANewSizeIsWrittenOnceTheWindowHasStayedPut) {
  settle();
  // Clears whatever opening the window left pending, so the steps below see only the resize.
  keeper->note(0);
  keeper->flush();
  SDL_SetWindowSize(sdl(), 640, 360);
  settle();
  EXPECT_TRUE(keeper->note(10.0));
  EXPECT_FALSE(keeper->note(10.5));
  EXPECT_TRUE(keeper->waiting()) << "written too soon";
  // The wait runs from the change at 10.0, not from the later call at 10.5.
  keeper->note(10.0 + engine::WindowKeeper::kSettleSeconds);
  EXPECT_FALSE(keeper->waiting());
  DesktopSettings saved = DesktopSettings::load(file(), log);
  EXPECT_EQ(saved.window.width, 640);
  EXPECT_EQ(saved.window.height, 360);
  EXPECT_TRUE(saved.window.x.has_value());
  EXPECT_FALSE(saved.window.fullscreen);
}

TEST_F(WindowKeeperTest, FullscreenIsKeptWithTheWindowedSizeToComeBackTo) {
  settle();
  keeper->note(0);
  window->setFullscreen(true);
  settle();
  if (!window->fullscreen()) GTEST_SKIP() << "this display gives no fullscreen";
  keeper->note(1);
  keeper->flush();
  DesktopSettings saved = DesktopSettings::load(file(), log);
  EXPECT_TRUE(saved.window.fullscreen);
  // The size from before fullscreen, not the size of the screen.
  EXPECT_EQ(saved.window.width, 400);
  EXPECT_EQ(saved.window.height, 300);
  window->toggleFullscreen();
  settle();
  keeper->note(2);
  keeper->flush();
  EXPECT_FALSE(DesktopSettings::load(file(), log).window.fullscreen);
}

}  // namespace
