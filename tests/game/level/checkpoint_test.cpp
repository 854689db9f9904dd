// Checkpoints, respawn requests, the level manager's own respawn operations, the crash sensor
// and the reward-less completion trigger.
#include <algorithm>
#include <ostream>

#include <gtest/gtest.h>

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"
#include "game/level/check_point.h"
#include "game/level/checkpnt.h"
#include "game/level/colliderscript.h"
#include "game/level/game_manager.h"
#include "game/level/level_com_script.h"
#include "game/startup/ads_manager.h"
#include "game/support/game_fixture.h"
#include "game/support/param_name.h"
#include "kits/vehicle/truck_controller.h"

namespace game_test {
namespace {

class Checkpoints : public GameTest {
 protected:
  engine::Vec3 truckAt() { return truck().transform().position(); }
  engine::Vec3 checkpointAt() { return checkpoint().transform().position(); }
  game::GameManager& manager() { return gm(); }
};

TEST_F(Checkpoints, PassingTwiceCountsOnce) {
  startLevel("Mode1", 0);
  frames(2);
  EXPECT_EQ(getInt("setcheck"), 0);
  enterTrigger(truck(), checkpoint());
  frames(1);
  EXPECT_EQ(getInt("setcheck"), 1);
  EXPECT_TRUE(component<engine::AudioSource>("CheckpointChime").isPlaying());
  EXPECT_FALSE(shown(inLevel("Marker")));
  component<engine::AudioSource>("CheckpointChime").stop();
  inLevel("Marker").setActive(true);
  store->setInt("setcheck", 0);
  enterTrigger(truck(), checkpoint());
  frames(1);
  EXPECT_EQ(getInt("setcheck"), 0);
  EXPECT_FALSE(component<engine::AudioSource>("CheckpointChime").isPlaying());
  EXPECT_TRUE(shown(inLevel("Marker")));
}

TEST_F(Checkpoints, OnlyThePlayerPassesIt) {
  startLevel("Mode1", 0);
  frames(2);
  enterTrigger(obj("Ground"), checkpoint());
  EXPECT_EQ(getInt("setcheck"), 0);
}

TEST_F(Checkpoints, RespawnPutsTheTruckAtTheCheckpointPoseWithZeroVelocity) {
  startLevel("Mode1", 0);
  frames(2);
  enterTrigger(truck(), checkpoint());
  truck().transform().setPositionAndRotation({40, 1, 40}, engine::Quat::euler({0, 45, 0}));
  frames(1);
  component<engine::Rigidbody>(truck()).setVelocity({6, 0, 6});
  manager().positionset();
  EXPECT_TRUE(manager().checkpoints);
  frames(1);
  EXPECT_FALSE(shown(truck()));
  runFor(0.2);
  EXPECT_TRUE(shown(truck()));
  EXPECT_FALSE(manager().checkpoints);
  EXPECT_NEAR(distance(truckAt(), checkpointAt()), 0, 1e-3);
  EXPECT_NEAR(angleBetween(truck().transform().rotation(), checkpoint().transform().rotation()), 0,
              0.05);
  EXPECT_EQ(component<engine::Rigidbody>(truck()).velocity(), engine::Vec3{});
}

// The request stays raised for the 0.1 s until the first respawn clears it, and each of those
// frames schedules a respawn of its own: the ones that come after the first hold the truck at
// the checkpoint for as many frames again.
TEST_F(Checkpoints, EveryFrameOfTheRequestSchedulesARespawnOfItsOwn) {
  startLevel("Mode1", 0);
  frames(2);
  enterTrigger(truck(), checkpoint());
  frames(1);
  manager().positionset();
  int waited = 0;
  do {
    frames(1);
  } while (!shown(truck()) && ++waited < 60);
  ASSERT_TRUE(shown(truck()));
  for (int frame = 0; frame < 3; ++frame) {
    truck().transform().setPosition({1, 1, 1});
    frames(1);
    EXPECT_NEAR(distance(truckAt(), checkpointAt()), 0, 1e-3) << frame;
  }
  runFor(0.2);
  truck().transform().setPosition({1, 1, 1});
  frames(1);
  EXPECT_NEAR(distance(truckAt(), {1, 1, 1}), 0, 1e-3);
}

TEST_F(Checkpoints, PositionsetBeforeTheCheckpointDoesNothing) {
  startLevel("Mode1", 0);
  frames(2);
  manager().positionset();
  EXPECT_FALSE(manager().checkpoints);
  frames(10);
  EXPECT_TRUE(shown(truck()));
}

struct ResetCase {
  int failedchance;
  bool toStart;
};
void PrintTo(const ResetCase& c, std::ostream* os) {
  *os << "failedchance " << c.failedchance;
}

class ResetChoice : public Checkpoints, public ::testing::WithParamInterface<ResetCase> {};

TEST_P(ResetChoice, ThirtyFailuresSendTheTruckToTheStart) {
  startLevel("Mode1", 2);
  frames(2);
  enterTrigger(truck(), checkpoint());
  store->setInt("failedchance", GetParam().failedchance);
  manager().resetposition();
  EXPECT_FALSE(shown(truck()));
  runFor(0.15);
  EXPECT_TRUE(shown(truck()));
  engine::Vec3 want = GetParam().toStart ? startPoint(2).transform().position() : checkpointAt();
  EXPECT_NEAR(distance(truckAt(), want), 0, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Failures, ResetChoice,
                         ::testing::Values(ResetCase{29, false}, ResetCase{30, true},
                                           ResetCase{31, false}),
                         PrintedName{});

TEST_F(Checkpoints, ResetWithoutALiveCheckpointGoesToTheStartWithAnErrorLine) {
  startLevel("Mode2", 1);
  checkpoint().setActive(false);
  frames(2);
  store->setInt("setcheck", 1);
  truck().transform().setPosition({7, 7, 7});
  manager().Reset();
  EXPECT_NEAR(distance(truckAt(), startPoint(1).transform().position()), 0, 1e-3);
  EXPECT_TRUE(hasError("no checkPoint is live"));
}

class PassMarker : public Checkpoints {
 protected:
  // The first level's marker flag, with the level's checkpoint taken away so that the marker is
  // the only checkpoint there.
  void startWithMarker() {
    store->setInt("setcheck", 1);
    startLevel("Mode1", 0);
    checkpoint().setActive(false);
    frames(2);
  }
  engine::GameObject& marker() { return inLevel("CheckMarker"); }
  bool exists(std::string_view name) { return world->findIncludingInactive(name) != nullptr; }
};

TEST_F(PassMarker, StartsClearedAndOnlyThePlayerSetsIt) {
  startWithMarker();
  EXPECT_EQ(getInt("setcheck"), 0);
  enterTrigger(obj("Ground"), marker());
  EXPECT_EQ(getInt("setcheck"), 0);
  enterTrigger(truck(), marker());
  EXPECT_EQ(getInt("setcheck"), 1);
}

TEST_F(PassMarker, RemovesItsWholeObjectThreeTenthsOfASecondLater) {
  startWithMarker();
  enterTrigger(truck(), marker());
  runFor(0.15);
  enterTrigger(truck(), marker());
  runFor(0.1);
  EXPECT_TRUE(exists("CheckMarker"));
  runFor(0.1);
  EXPECT_FALSE(exists("CheckMarker"));
  EXPECT_FALSE(exists("Flag"));
  EXPECT_EQ(getInt("setcheck"), 1);
  // The second entry's task dies with the object instead of removing it twice.
  runFor(0.3);
  EXPECT_FALSE(hasError("Checkpnt"));
}

// Nothing answers a respawn request in such a level: the truck stays where it is, still in
// the same splash, so its further contacts with the water are no new failures. Put back by
// hand, its next fall counts.
TEST_F(PassMarker, LeavesTheRespawnRequestUnanswered) {
  startWithMarker();
  enterTrigger(truck(), marker());
  truck().transform().setPosition({3, 1, 3});
  collide(truck(), water());
  runFor(0.5);
  EXPECT_TRUE(manager().checkpoints);
  EXPECT_TRUE(shown(truck()));
  EXPECT_NEAR(distance(truckAt(), {3, 1, 3}), 0, 1e-3);
  collide(truck(), water());
  collide(truck(), water());
  EXPECT_EQ(getInt("failedchance"), 1);
  manager().resetposition();
  runFor(0.2);
  collide(truck(), water());
  EXPECT_EQ(getInt("failedchance"), 2);
  EXPECT_FALSE(shown("LevelFailText"));
}

TEST_F(Checkpoints, CrashSensorLosesTheLevelEvenAfterTheCheckpoint) {
  startLevel("Mode2", 0);
  frames(2);
  enterTrigger(truck(), checkpoint());
  collide(truck(), taggedInLevel("environment"));
  EXPECT_TRUE(shown("LevelFailText"));
  EXPECT_EQ(getInt("failedchance"), 0);
  runFor(1.4);
  EXPECT_FALSE(shown("Gameover"));
  runFor(0.15);
  EXPECT_TRUE(shown("Gameover"));
  EXPECT_TRUE(shown(truck()));
  EXPECT_FALSE(component<kits::TruckController>(truck()).engineRunning());
}

// In a stunt level the water is a crash too: past the checkpoint, the same splash also asks the
// checkpoint for a respawn, and the crash must win, or the respawn switches the truck off and
// the game-over panel never comes.
TEST_F(Checkpoints, AStuntSplashAfterTheCheckpointStillEndsInTheGameOverPanel) {
  startLevel("Mode2", 0);
  frames(2);
  enterTrigger(truck(), checkpoint());
  truck().transform().setPosition({3, 1, 3});
  putAwayBannerHolders();
  game::AdsManager::Instance(*world).clearRequests();
  collide(truck(), water());
  collide(truck(), water());
  collide(truck(), taggedInLevel("environment"));
  EXPECT_TRUE(shown("LevelFailText"));
  EXPECT_EQ(getInt("failedchance"), 1);
  EXPECT_FALSE(manager().checkpoints) << "no respawn after a crash";
  runFor(1.4);
  EXPECT_TRUE(shown(truck()));
  EXPECT_FALSE(shown("Gameover"));
  runFor(0.15);
  EXPECT_TRUE(shown("Gameover"));
  EXPECT_TRUE(shown(truck()));
  EXPECT_NEAR(distance(truckAt(), {3, 1, 3}), 0, 0.5) << "left where it crashed";
  EXPECT_FALSE(component<kits::TruckController>(truck()).engineRunning());
  auto requests = adRequests();
  EXPECT_EQ(std::count(requests.begin(), requests.end(), "ShowBannerTop"), 1)
      << "one crash, one game-over panel";
  manager().positionset();
  EXPECT_FALSE(manager().checkpoints) << "a lost attempt takes no respawn request";
}

TEST_F(Checkpoints, ResetposUsesTheMode1LevelEvenInMode2) {
  store->setInt("selectedlevelmode1", 4);
  startLevel("Mode2", 1);
  frames(2);
  component<game::colliderscript>(truck()).Resetpos();
  EXPECT_NEAR(distance(truckAt(), startPoint(4).transform().position()), 0, 1e-3);
}

TEST_F(Checkpoints, LevelComScriptStopsAndMutesWithoutReward) {
  startLevel("Mode1", 0);
  engine::GameObject& trigger = finishLine();
  trigger.setTag("Untagged");
  auto& com = trigger.addComponent<game::LevelComScript>();
  com.LevelComPanel = &obj("Gamecomplete");
  store->setInt("coins", 50);
  frames(1);
  enterTrigger(truck(), finishLine());
  EXPECT_EQ(world->timeScale(), 0);
  EXPECT_TRUE(shown("Gamecomplete"));
  EXPECT_EQ(audio->masterVolume(), 0);
  EXPECT_EQ(getInt("coins"), 50);
  EXPECT_EQ(getInt("unlocklevelmode1"), 0);
  runFor(3);
  EXPECT_EQ(getInt("coins"), 50);
}

}  // namespace
}  // namespace game_test
