// The truck's contact rules: failures before and after the checkpoint, the finish with its
// unlock rule, and the completion that pays 2 s later.
#include <ostream>

#include <gtest/gtest.h>

#include "engine/audio/audio.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"
#include "game/hud/ui_controller.h"
#include "game/level/game_manager.h"
#include "game/level/truck_play.h"
#include "game/startup/ads_manager.h"
#include "game/support/game_fixture.h"
#include "game/support/param_name.h"
#include "kits/vehicle/truck_controller.h"
#include "kits/vehicle/vehicle_settings.h"

namespace game_test {
namespace {

// The tests share one course: start a level, let two frames pass, push contacts in with collide()
// or enterTrigger(), then read the stored numbers and the shown objects as runFor() moves time on.
// The stored setcheck decides what a failure does, 1 for a respawn and 0 for a loss, while
// failedchance counts the failures.
class ContactRules : public GameTest {
 protected:
  void passCheckpoint() { enterTrigger(truck(), checkpoint()); }
  // Counts exact matches over the whole request list, so a test interested in one phase either
  // clears the list first or compares with a count taken earlier.
  int count(const std::string& request) {
    int n = 0;
    for (const auto& r : adRequests())
      n += r == request;
    return n;
  }
};

TEST_F(ContactRules, FirstWaterContactBeforeTheCheckpointLosesTheLevel) {
  startLevel("Mode1", 0);
  frames(2);
  collide(truck(), water());
  EXPECT_EQ(getInt("failedchance"), 1);
  EXPECT_TRUE(shown("LevelFailText"));
  EXPECT_EQ(component<kits::TruckController>(truck()).maxEngineSoundVolume, 0);
  // With setcheck still 0 the failure ends the attempt and raises no respawn request.
  EXPECT_FALSE(game::GameManager::Instance->checkpoints);
  // The caption comes with the contact but the panel one second later: absent at 0.9 s, there at
  // 1.05 s.
  runFor(0.9);
  EXPECT_FALSE(shown("Gameover"));
  EXPECT_TRUE(shown(truck()));
  // Emptied just before the panel is due, so the exact comparison below sees only what the panel
  // itself asks for.
  game::AdsManager::Instance(*world).clearRequests();
  runFor(0.15);
  EXPECT_TRUE(shown("Gameover"));
  EXPECT_FALSE(shown(truck()));
  EXPECT_EQ(adRequests(), (std::vector<std::string>{"ShowBannerTop", "ShowBannerRectangle"}));
  EXPECT_EQ(kits::vehicleSettings(*world).maxCrashSoundVolume, 0);
}

// Whichever way a failure goes, it leaves the game running at full volume.
TEST_F(ContactRules, BothBranchesOfTheFailRuleRestoreTimeAndVolume) {
  startLevel("Mode1", 0);
  frames(2);
  passCheckpoint();
  // The respawn has to come first: a lost attempt takes no further respawn request, so the losing
  // branch would spoil the other one.
  for (bool respawn : {true, false}) {
    if (!respawn) {
      runFor(0.3);  // the respawn clears the request
      store->setInt("setcheck", 0);
    }
    // Both values are moved off 1 before the contact; otherwise the checks below would pass even
    // if the failure restored nothing.
    world->setTimeScale(0);
    audio->setMasterVolume(0.2f);
    collide(truck(), water());
    EXPECT_EQ(game::GameManager::Instance->checkpoints, respawn);
    EXPECT_EQ(shown("LevelFailText"), !respawn);
    EXPECT_EQ(world->timeScale(), 1) << respawn;
    EXPECT_FLOAT_EQ(audio->masterVolume(), 1) << respawn;
  }
}

struct FailTag {
  const char* tag;
};
void PrintTo(const FailTag& c, std::ostream* os) {
  *os << c.tag;
}

class FailContacts : public ContactRules, public ::testing::WithParamInterface<FailTag> {};

// The checkpoint stays passed throughout, so it is the count alone that turns the third failure
// into a loss: 1 and 2 respawn, 3 shows the caption.
TEST_P(FailContacts, AfterTheCheckpointTwoRespawnsThenTheThirdLoses) {
  startLevel("Mode1", 0);
  frames(2);
  passCheckpoint();
  ASSERT_EQ(getInt("setcheck"), 1);
  for (int failure = 1; failure <= 2; ++failure) {
    // Moved off the checkpoint so that the distance check proves the respawn brought the truck
    // back.
    truck().transform().setPosition({3, 1, 3});
    collide(truck(), taggedInLevel(GetParam().tag));
    EXPECT_EQ(getInt("failedchance"), failure);
    EXPECT_FALSE(shown("LevelFailText"));
    // Long enough for the respawn to finish and clear its request. Without the wait the next
    // contact would belong to the same splash and would not be counted.
    runFor(0.3);
    EXPECT_FALSE(game::GameManager::Instance->checkpoints);
    EXPECT_TRUE(shown(truck()));
    EXPECT_NEAR(distance(truck().transform().position(), checkpoint().transform().position()), 0,
                1e-3);
  }
  collide(truck(), taggedInLevel(GetParam().tag));
  EXPECT_EQ(getInt("failedchance"), 3);
  EXPECT_TRUE(shown("LevelFailText"));
  runFor(1.1);
  EXPECT_TRUE(shown("Gameover"));
}

INSTANTIATE_TEST_SUITE_P(Tags, FailContacts, ::testing::Values(FailTag{"water"}, FailTag{"Plane"}),
                         PrintedName{});

// A truck in the water touches it (and the banks, and a plane beside them) over and over until
// it is put back: all of that is one failure, with one caption and one game-over panel.
TEST_F(ContactRules, OneSplashIsOneFailureHoweverManyContacts) {
  startLevel("Mode1", 0);
  frames(2);
  passCheckpoint();
  // No frame runs between these contacts, so all four reach the truck before any respawn can end
  // the splash.
  for (const char* tag : {"water", "water", "Plane", "water"})
    collide(truck(), taggedInLevel(tag));
  EXPECT_EQ(getInt("failedchance"), 1);
  runFor(0.3);
  EXPECT_TRUE(shown(truck())) << "put back at the checkpoint";
  collide(truck(), water());
  collide(truck(), taggedInLevel("Plane"));
  EXPECT_EQ(getInt("failedchance"), 2) << "the next splash counts again";
  runFor(0.3);
  store->setInt("setcheck", 0);
  // Drops the earlier requests so that the count at the end belongs to this loss alone.
  game::AdsManager::Instance(*world).clearRequests();
  for (int i = 0; i < 3; ++i)
    collide(truck(), water());
  EXPECT_EQ(getInt("failedchance"), 3);
  runFor(1.1);
  EXPECT_TRUE(shown("Gameover"));
  EXPECT_EQ(count("ShowBannerTop"), 1) << "one game-over panel";
}

TEST_F(ContactRules, PlaneBeforeTheCheckpointLosesLikeWater) {
  startLevel("Mode2", 0);
  frames(2);
  store->setInt("setcheck", 0);
  collide(truck(), taggedInLevel("Plane"));
  EXPECT_TRUE(shown("LevelFailText"));
}

TEST_F(ContactRules, UntaggedContactsCountForNothing) {
  startLevel("Mode1", 0);
  frames(2);
  collide(truck(), obj("Ground"));
  EXPECT_EQ(getInt("failedchance"), 0);
  EXPECT_FALSE(shown("LevelFailText"));
}

// Levels are counted from 0 here, so played 3 is the level labelled "Level 4"; the two unlocked
// fields hold the stored index before and after the finish.
struct Unlock {
  const char* mode;
  int played;
  int unlockedBefore;
  int unlockedAfter;
};
void PrintTo(const Unlock& c, std::ostream* os) {
  *os << c.mode << " played " << c.played << " unlocked " << c.unlockedBefore;
}

class FinishUnlock : public ContactRules, public ::testing::WithParamInterface<Unlock> {};

TEST_P(FinishUnlock, RaisesOnlyTheHighestUnlockedLevelUpToTheBound) {
  const Unlock& u = GetParam();
  // Converted to std::string so that the text is compared and not the pointers.
  bool mode2 = std::string(u.mode) == "Mode2";
  const char* key = mode2 ? "unlocklevelmode2" : "unlocklevelmode1";
  store->setInt(key, u.unlockedBefore);
  startLevel(u.mode, u.played);
  frames(2);
  enterTrigger(truck(), finishLine());
  EXPECT_EQ(getInt(key), u.unlockedAfter);
  EXPECT_FALSE(shown(finishLine()));
  EXPECT_TRUE(shown("LevelcomText"));
  EXPECT_TRUE(shown(obj("sparkController").child(u.played)));
}

// Finishing the highest unlocked level raises the index by one (3 to 4), and replaying a lower one
// changes nothing (2 played, 3 stays). The last levels, 14 in Mode1 and 9 in Mode2, have nothing
// after them, so the index stays put.
INSTANTIATE_TEST_SUITE_P(Table, FinishUnlock,
                         ::testing::Values(Unlock{"Mode1", 3, 3, 4}, Unlock{"Mode1", 2, 3, 3},
                                           Unlock{"Mode1", 13, 13, 14}, Unlock{"Mode1", 14, 14, 14},
                                           Unlock{"Mode2", 8, 8, 9}, Unlock{"Mode2", 9, 9, 9}),
                         PrintedName{});

TEST_F(ContactRules, CoinsArePaidTwoSecondsAfterTheFinish) {
  store->setInt("coins", 100);
  startLevel("Mode1", 0);
  frames(2);
  // A moving truck is needed for the zero velocity below to show that the finish stops it.
  component<engine::Rigidbody>(truck()).setVelocity({0, 0, 8});
  enterTrigger(truck(), finishLine());
  EXPECT_EQ(component<engine::Rigidbody>(truck()).velocity(), engine::Vec3{});
  EXPECT_EQ(component<kits::TruckController>(truck()).maxEngineSoundVolume, 0);
  // Nothing is paid at 1.9 s; at 2.05 s the reward of 500 has turned 100 into 600, and the panel,
  // the hidden truck and the halted time have come with it.
  runFor(1.9);
  EXPECT_EQ(getInt("coins"), 100);
  EXPECT_FALSE(shown("Gamecomplete"));
  runFor(0.15);
  EXPECT_EQ(getInt("coins"), 600);
  EXPECT_TRUE(shown("Gamecomplete"));
  EXPECT_FALSE(shown(truck()));
  EXPECT_EQ(world->timeScale(), 0);
}

TEST_F(ContactRules, CoinsStickAtTheLimitInsteadOfWrapping) {
  // Only 47 below the largest 32-bit int, so adding the reward of 500 would overflow; the total
  // must stop at 2147483647.
  store->setInt("coins", 2147483600);
  startLevel("Mode1", 0);
  frames(2);
  enterTrigger(truck(), finishLine());
  runFor(2.1);
  EXPECT_EQ(getInt("coins"), 2147483647);
}

TEST_F(ContactRules, CompletionInterstitialWaitsWhileTheGameStandsStill) {
  startLevel("Mode1", 0);
  frames(2);
  enterTrigger(truck(), finishLine());
  runFor(2.1);
  ASSERT_EQ(world->timeScale(), 0);
  // Taken after the completion, so the test measures only what is added from here on.
  int before = count("ShowInterstitial");
  // The frames go on but the time scale is 0, so the wait for the interstitial makes no progress
  // in these five seconds. Once the scale is 1 again, the request arrives within 1.1 s, and just
  // once.
  runFor(5);
  EXPECT_EQ(count("ShowInterstitial"), before);
  world->setTimeScale(1);
  runFor(1.1);
  EXPECT_EQ(count("ShowInterstitial"), before + 1);
}

TEST_F(ContactRules, TruckStartWritesMissingCoinsAsZeroAndKeepsExistingOnes) {
  startLevel("Mode1", 0);
  frames(2);
  EXPECT_TRUE(store->hasKey("coins"));
  EXPECT_EQ(getInt("coins"), 0);
  // A value other than 0 tells the two cases apart: a second start that reset the coins would
  // leave 0 instead of 1234.
  store->setInt("coins", 1234);
  startLevel("Mode1", 0);
  frames(2);
  EXPECT_EQ(getInt("coins"), 1234);
}

}  // namespace
}  // namespace game_test
