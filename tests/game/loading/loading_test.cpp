// The stand-alone loading screen.
#include <gtest/gtest.h>

#include "engine/audio/audio.h"
#include "engine/ui/image.h"
#include "game/loading/loading.h"
#include "game/support/game_fixture.h"

namespace game_test {
namespace {

class LoadingScreens : public GameTest {};

TEST_F(LoadingScreens, LoadingGoesToTheSplashAfterThreeSeconds) {
  // The volume starts away from 1, so the last check proves that it was raised again on the way to
  // the splash.
  audio->setMasterVolume(0.2f);
  launch(kLoadingScene);
  frames(1);
  EXPECT_EQ(store->getString("fromsplash"), "yes");
  EXPECT_NEAR(world->findFirst<game::loading>()->fillimage->fillAmount(), 0.01, 1e-4);
  // The first frame and these 2.9 seconds stay just short of three; the next 0.15 go past it.
  runFor(2.9);
  EXPECT_EQ(world->currentBuildIndex(), kLoadingScene);
  runFor(0.15);
  EXPECT_EQ(world->currentBuildIndex(), kSplashScene);
  EXPECT_FLOAT_EQ(audio->masterVolume(), 1);
}

}  // namespace
}  // namespace game_test
