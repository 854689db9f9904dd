// The ways out of a level: restart, main menu, next level with its choice, and the loading
// panel that covers each of them for 3 s.
#include <ostream>

#include <gtest/gtest.h>

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "game/hud/ui_controller.h"
#include "game/startup/ads_manager.h"
#include "game/support/game_fixture.h"
#include "game/support/param_name.h"
#include "kits/vehicle/vehicle_settings.h"

namespace game_test {
namespace {

// Banners at the press, the interstitial 1 s later, the banners hidden when the 3 s are over.
const std::vector<std::string> kWayOutAds{"ShowBannerRectangle", "ShowBannerTop",
                                          "ShowInterstitial", "HideAdmobBannerRectangle",
                                          "HideAdmobBannerTop"};

// Presses a way out, waits for the scene to change, and then checks where it led, what was saved
// and which ads were asked for.
class LevelFlow : public GameTest {
 protected:
  // The level started, with the HUD's banner holders put away: these tests look at what the
  // ways out ask for.
  void play(const std::string& mode, int level) {
    // The holders are put away only after two frames, once the level is running.
    startLevel(mode, level);
    frames(2);
    putAwayBannerHolders();
  }
  // Frames until the world's scene changes, at most `seconds`; the time it took.
  double untilSceneChanges(double seconds) {
    // Compares the scene objects, not the build indexes, because a restart loads the same index
    // again. If nothing changes, the loop ends once `seconds` is used up, so callers check the
    // scene afterwards.
    engine::Scene* before = world->currentScene();
    double waited = 0;
    while (world->currentScene() == before && waited < seconds) {
      frames(1);
      waited += kFrame;
    }
    return waited;
  }
};

TEST_F(LevelFlow, RestartInTheStuntSceneReloadsItAndKeepsTheLevel) {
  play("Mode2", 4);
  // Any value other than 0 would do: it lets the reset below be told from a key that was never
  // set.
  store->setInt("timecounter", 9);
  // Starting the level makes requests of its own, which would otherwise come ahead of those of the
  // restart.
  game::AdsManager::Instance(*world).clearRequests();
  hud().Restart();
  EXPECT_TRUE(shown("LoadingPanel"));
  EXPECT_EQ(kits::vehicleSettings(*world).maxCrashSoundVolume, 4);
  double waited = untilSceneChanges(4);
  // The wait is three seconds, with two frames allowed for where the press and the load fall
  // within a frame.
  EXPECT_NEAR(waited, 3, 2 * kFrame);
  EXPECT_EQ(world->currentBuildIndex(), kMode2Scene);
  EXPECT_EQ(getInt("selectedlevelmode2"), 4);
  // Written after the load was asked for, in the same task step.
  EXPECT_EQ(getInt("timecounter"), 0);
  EXPECT_EQ(adRequests(), kWayOutAds);
}

// One row for a press of Next: the level just played, counted from zero, the scene it leads to,
// and the level number saved afterwards.
struct NextCase {
  const char* mode;
  int played;
  int scene;
  int savedAfter;
  bool noMoreLevels;
};
void PrintTo(const NextCase& c, std::ostream* os) {
  *os << c.mode << " level " << c.played;
}

class NextLevel : public LevelFlow, public ::testing::WithParamInterface<NextCase> {};

// Next moves on by one level within the same mode. After the last level it loads the menu, leaves
// the saved number as it was and logs that there are no more.
TEST_P(NextLevel, LoadsTheFollowingLevelOrTheMenuAfterTheLast) {
  const NextCase& c = GetParam();
  bool mode2 = std::string(c.mode) == "Mode2";
  play(c.mode, c.played);
  // Silenced first, so that the 4 below shows Next turning the crash sound back on.
  kits::vehicleSettings(*world).maxCrashSoundVolume = 0;
  game::AdsManager::Instance(*world).clearRequests();
  hud().Next();
  EXPECT_FALSE(shown(truck()));
  EXPECT_EQ(kits::vehicleSettings(*world).maxCrashSoundVolume, 4);
  untilSceneChanges(4);
  EXPECT_EQ(adRequests(), kWayOutAds);
  EXPECT_EQ(world->currentBuildIndex(), c.scene);
  EXPECT_EQ(getInt(mode2 ? "selectedlevelmode2" : "selectedlevelmode1"), c.savedAfter);
  EXPECT_EQ(log.contains("No more levels available."), c.noMoreLevels);
}

// Each mode is tried on both sides of its end. Mode1 runs from 0 to 14, so 13 leads to 14 while 14
// leads to the menu; Mode2 ends at 9 in the same way.
INSTANTIATE_TEST_SUITE_P(Table, NextLevel,
                         ::testing::Values(NextCase{"Mode1", 13, kMode1Scene, 14, false},
                                           NextCase{"Mode1", 14, kMenuScene, 14, true},
                                           NextCase{"Mode2", 8, kMode2Scene, 9, false},
                                           NextCase{"Mode2", 9, kMenuScene, 9, true}),
                         PrintedName{});

TEST_F(LevelFlow, NextWithALevelPastTheLastLoadsNothingAndSaysWhy) {
  play("Mode1", 3);
  // Changed after the level has started, since Next goes by the number in the store and not by the
  // level being played.
  store->setInt("selectedlevelmode1", 20);
  hud().Next();
  // Half a second beyond the usual wait, so a load that was merely late would have happened by
  // now.
  runFor(3.5);
  EXPECT_EQ(world->currentBuildIndex(), kMode1Scene);
  EXPECT_FALSE(world->loadPending());
  // The error quotes the stored number, so the log shows which value was refused.
  EXPECT_TRUE(hasError("= 20"));
  EXPECT_FLOAT_EQ((*hud().fillimage).fillAmount(), 1);
  EXPECT_FALSE(hud().startfilling);
  // The panels' other ways out still lead somewhere.
  hud().MainMenufailed();
  untilSceneChanges(4);
  EXPECT_EQ(world->currentBuildIndex(), kMenuScene);
}

TEST_F(LevelFlow, NextWithAnUnknownModeLoadsNothingAndSaysWhy) {
  play("Mode1", 3);
  // The mode is read again when Next is pressed, so a change in mid-level takes effect, and the
  // error names the mode that wasn't recognised.
  store->setString("GameMode", "Mode3");
  hud().Next();
  runFor(3.5);
  EXPECT_EQ(world->currentBuildIndex(), kMode1Scene);
  EXPECT_TRUE(hasError("Mode3"));
  EXPECT_FLOAT_EQ((*hud().fillimage).fillAmount(), 1);
}

// The bar advances by frames and the load by time. At 120 frames a second the bar is full after
// about 88 frames, or 0.73 s, and the 100 frames that follow bring the total to 188, or 1.57 s.
// The scene must then wait about 1.43 s more to make up the three seconds.
TEST_F(LevelFlow, BarFillsInAboutNinetyFramesButTheSceneWaitsThreeSeconds) {
  play("Mode1", 0);
  hud().MainMenuCom();
  int framesToFull = 0;
  // The limit of 200 frames ends the loop if the bar never fills, and the count check below then
  // fails.
  while ((*hud().fillimage).fillAmount() < 1 && framesToFull < 200) {
    frames(1, 1.0 / 120);
    ++framesToFull;
  }
  EXPECT_NEAR(framesToFull, 88, 2);
  EXPECT_EQ(world->currentBuildIndex(), kMode1Scene);
  frames(100, 1.0 / 120);
  EXPECT_FLOAT_EQ((*hud().fillimage).fillAmount(), 1);
  EXPECT_EQ(world->currentBuildIndex(), kMode1Scene);
  double rest = untilSceneChanges(3);
  EXPECT_NEAR(rest + 188.0 / 120, 3, 2 * kFrame);
  EXPECT_EQ(world->currentBuildIndex(), kMenuScene);
}

// The clock has one second left and the load needs three, so the time-out strikes while the
// loading panel is up. It must neither cancel the load nor change the chosen level, which goes
// from 0 to 1.
TEST_F(LevelFlow, ClockRunsOutBehindTheLoadingPanelOfNext) {
  play("Mode1", 0);
  hud().Skipbtn();
  setRemaining(1);
  hud().Next();
  runFor(1.5);
  EXPECT_TRUE(shown("LevelFailText"));
  EXPECT_EQ(world->currentBuildIndex(), kMode1Scene);
  // 1.5 s have passed, so two more seconds reach beyond the three-second mark.
  untilSceneChanges(2);
  EXPECT_EQ(getInt("selectedlevelmode1"), 1);
}

TEST_F(LevelFlow, MainMenuComLeavesVolumeAndBannersAlone) {
  play("Mode1", 0);
  // An unusual volume, so that a reset to some standard value would be noticed.
  audio->setMasterVolume(0.3f);
  game::AdsManager::Instance(*world).clearRequests();
  hud().MainMenuCom();
  untilSceneChanges(4);
  EXPECT_EQ(world->currentBuildIndex(), kMenuScene);
  EXPECT_FLOAT_EQ(audio->masterVolume(), 0.3f);
  EXPECT_TRUE(adRequests().empty());
}

TEST_F(LevelFlow, MainMenuAfterAFailureHidesBannersAndRestoresTime) {
  play("Mode1", 0);
  world->setTimeScale(0);
  game::AdsManager::Instance(*world).clearRequests();
  hud().MainMenufailed();
  // The clock is set to 1000, far more than the wait, so it can't run out again behind the loading
  // panel.
  EXPECT_FLOAT_EQ(remaining(), 1000);
  untilSceneChanges(4);
  EXPECT_EQ(world->currentBuildIndex(), kMenuScene);
  EXPECT_EQ(adRequests(), kWayOutAds);
  EXPECT_EQ(world->timeScale(), 1);
}

TEST_F(LevelFlow, PauseAndResumeSwitchTimeAndBanners) {
  play("Mode1", 0);
  game::AdsManager::Instance(*world).clearRequests();
  hud().Pause();
  EXPECT_EQ(world->timeScale(), 0);
  hud().Resume();
  EXPECT_EQ(world->timeScale(), 1);
  // The order counts: Resume hides the top banner first, while the ways out hide the rectangle
  // first.
  EXPECT_EQ(adRequests(),
            (std::vector<std::string>{"ShowBannerRectangle", "ShowBannerTop", "HideAdmobBannerTop",
                                      "HideAdmobBannerRectangle"}));
}

TEST_F(LevelFlow, MusicSliderSetsTheMusicAndSavesIt) {
  // Saved before the level starts, because the slider takes its first position from the store.
  store->setFloat("MusicVolume", 0.25f);
  play("Mode1", 0);
  EXPECT_FLOAT_EQ(hud().MusicSlider->value(), 0.25f);
  // Moving the slider must reach both the playing source and the store, so the setting is heard at
  // once and kept for later.
  hud().MusicSlider->setValue(0.75f);
  EXPECT_FLOAT_EQ(component<engine::AudioSource>("Music").volume, 0.75f);
  EXPECT_FLOAT_EQ(store->getFloat("MusicVolume"), 0.75f);
  EXPECT_TRUE(log.contains("setting music volume"));
}

// Each press expects a different scheme from the one before, so a button that did nothing would
// leave the old scheme and fail.
TEST_F(LevelFlow, ControlButtonsPickTheScheme) {
  play("Mode1", 0);
  hud().TiltControl();
  EXPECT_EQ(kits::vehicleSettings(*world).controlScheme, kits::ControlScheme::GyroTilt);
  hud().UIBtnsControl();
  EXPECT_EQ(kits::vehicleSettings(*world).controlScheme, kits::ControlScheme::TouchButtons);
  hud().SteeringControl();
  EXPECT_EQ(kits::vehicleSettings(*world).controlScheme, kits::ControlScheme::SteeringWheel);
}

TEST_F(LevelFlow, LevelSkipAsksForTheModesRewardedVideo) {
  play("Mode2", 0);
  hud().Skiplevel();
  // The reward type tells the ads side which mode's level the video is for: 2 goes with Mode2.
  EXPECT_EQ(game::AdsManager::Instance(*world).rewardType, 2);
  EXPECT_EQ(adRequests().back(), "ShowRewardBasedVideo");
  // Asking for the video unlocks nothing by itself; the key still reads 0 right after the press.
  EXPECT_EQ(getInt("unlocklevelmode2"), 0);
}

}  // namespace
}  // namespace game_test
