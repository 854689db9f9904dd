// The splash, with consent taken as given: its loading panel and the main menu 10 s later.
#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/support/game_fixture.h"

namespace game_test {
namespace {

class Splash : public GameTest {};

TEST_F(Splash, ShowsTheLoadingPanelAndLoadsTheMenuAfterTenSeconds) {
  launch(kSplashScene);
  frames(1);
  EXPECT_TRUE(shown("SplashLoading"));
  EXPECT_FALSE(shown("Privacy"));
  EXPECT_EQ(device->sleepTimeout(), 50);
  // 0.116 plus 0.5 per second: full after 1.768 s.
  runFor(1.0);
  EXPECT_NEAR(image("SplashBar").fillAmount(), 0.116 + 0.5 * (1.0 + kFrame), 0.01);
  runFor(1.0);
  EXPECT_FLOAT_EQ(image("SplashBar").fillAmount(), 1);
  EXPECT_EQ(rect("SplashTruck").anchoredPosition(), (engine::Vec2{-76, 130}));
  runFor(7.9);
  EXPECT_EQ(world->currentBuildIndex(), kSplashScene);
  runFor(0.2);
  EXPECT_EQ(world->currentBuildIndex(), kMenuScene);
}

}  // namespace
}  // namespace game_test
