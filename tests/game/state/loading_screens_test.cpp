// The stand-alone loading screen and the mode-1 scene's per-level selector.
#include <gtest/gtest.h>

#include "engine/audio/audio.h"
#include "engine/ui/image.h"
#include "game/support/game_fixture.h"

namespace game_test {
namespace {

class LoadingScreens : public GameTest {};

TEST_F(LoadingScreens, LoadingGoesToTheSplashAfterThreeSeconds) {
  // Starts away from 1 so that the last check shows the volume was really raised.
  audio->setMasterVolume(0.2f);
  launch(kLoadingScene);
  frames(1);
  EXPECT_EQ(store->getString("fromsplash"), "yes");
  EXPECT_NEAR(image("LoaderBar").fillAmount(), 0.01, 1e-4);
  // Ends at 2.92 s with the first frame; the next 0.15 s passes the 3 s mark.
  runFor(2.9);
  EXPECT_EQ(world->currentBuildIndex(), kLoadingScene);
  runFor(0.15);
  EXPECT_EQ(world->currentBuildIndex(), kSplashScene);
  EXPECT_FLOAT_EQ(audio->masterVolume(), 1);
}

TEST_F(LoadingScreens, SelectorShowsOnlyTheSavedLevelsChild) {
  startLevel("Mode1", 6);
  frames(1);
  // shown throws for an unknown name, so the loop also proves that Choice0 to Choice14 exist.
  for (int i = 0; i < 15; ++i)
    EXPECT_EQ(shown("Choice" + std::to_string(i)), i == 6) << i;
}

TEST_F(LoadingScreens, SelectorWithADamagedIndexShowsNothingAndSaysWhich) {
  // The children end at Choice14, so 40 matches none of them.
  startLevel("Mode1", 40);
  frames(1);
  EXPECT_TRUE(hasError("index 40"));
  for (int i = 0; i < 15; ++i)
    EXPECT_FALSE(shown("Choice" + std::to_string(i))) << i;
}

}  // namespace
}  // namespace game_test
