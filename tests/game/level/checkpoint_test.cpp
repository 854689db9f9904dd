// Checkpoints, respawn requests, the level manager's own respawn operations, the crash sensor
// and the reward-less completion trigger.
#include <algorithm>
#include <ostream>

#include <gtest/gtest.h>

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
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
  engine::Vec3 truckAt() { return obj("Truck0").transform().position(); }
  game::GameManager& manager() { return component<game::GameManager>("GameManager"); }
};

TEST_F(Checkpoints, PassingTwiceCountsOnce) {
  startLevel("Mode1", 0);
  frames(2);
  EXPECT_EQ(getInt("setcheck"), 0);
  enterTrigger("Truck0", "Checkpoint");
  frames(1);
  EXPECT_EQ(getInt("setcheck"), 1);
  EXPECT_TRUE(component<engine::AudioSource>("Chime").isPlaying());
  EXPECT_FALSE(shown("Marker"));
  component<engine::AudioSource>("Chime").stop();
  obj("Marker").setActive(true);
  store->setInt("setcheck", 0);
  enterTrigger("Truck0", "Checkpoint");
  frames(1);
  EXPECT_EQ(getInt("setcheck"), 0);
  EXPECT_FALSE(component<engine::AudioSource>("Chime").isPlaying());
  EXPECT_TRUE(shown("Marker"));
}

TEST_F(Checkpoints, OnlyThePlayerPassesIt) {
  startLevel("Mode1", 0);
  frames(2);
  enterTrigger("Ground", "Checkpoint");
  EXPECT_EQ(getInt("setcheck"), 0);
}

TEST_F(Checkpoints, RespawnPutsTheTruckAtTheCheckpointPoseWithZeroVelocity) {
  startLevel("Mode1", 0);
  frames(2);
  enterTrigger("Truck0", "Checkpoint");
  obj("Truck0").transform().setPosition({40, 1, 40});
  frames(1);
  component<engine::Rigidbody>("Truck0").setVelocity({6, 0, 6});
  manager().positionset();
  EXPECT_TRUE(manager().checkpoints);
  frames(1);
  EXPECT_FALSE(shown("Truck0"));
  runFor(0.2);
  EXPECT_TRUE(shown("Truck0"));
  EXPECT_FALSE(manager().checkpoints);
  EXPECT_NEAR(distance(truckAt(), {500, 1, 500}), 0, 1e-3);
  EXPECT_NEAR(angleBetween(obj("Truck0").transform().rotation(), engine::Quat::euler({0, 90, 0})),
              0, 0.05);
  EXPECT_EQ(component<engine::Rigidbody>("Truck0").velocity(), engine::Vec3{});
}

// The request stays raised for the 0.1 s until the first respawn clears it, and each of those
// frames schedules a respawn of its own: the ones that come after the first hold the truck at
// the checkpoint for as many frames again.
TEST_F(Checkpoints, EveryFrameOfTheRequestSchedulesARespawnOfItsOwn) {
  startLevel("Mode1", 0);
  frames(2);
  enterTrigger("Truck0", "Checkpoint");
  frames(1);
  manager().positionset();
  int waited = 0;
  do {
    frames(1);
  } while (!shown("Truck0") && ++waited < 60);
  ASSERT_TRUE(shown("Truck0"));
  for (int frame = 0; frame < 3; ++frame) {
    obj("Truck0").transform().setPosition({1, 1, 1});
    frames(1);
    EXPECT_NEAR(distance(truckAt(), {500, 1, 500}), 0, 1e-3) << frame;
  }
  runFor(0.2);
  obj("Truck0").transform().setPosition({1, 1, 1});
  frames(1);
  EXPECT_NEAR(distance(truckAt(), {1, 1, 1}), 0, 1e-3);
}

TEST_F(Checkpoints, PositionsetBeforeTheCheckpointDoesNothing) {
  startLevel("Mode1", 0);
  frames(2);
  manager().positionset();
  EXPECT_FALSE(manager().checkpoints);
  frames(10);
  EXPECT_TRUE(shown("Truck0"));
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
  enterTrigger("Truck0", "Checkpoint");
  store->setInt("failedchance", GetParam().failedchance);
  manager().resetposition();
  EXPECT_FALSE(shown("Truck0"));
  runFor(0.15);
  EXPECT_TRUE(shown("Truck0"));
  engine::Vec3 want = GetParam().toStart ? engine::Vec3{40, 1, 0} : engine::Vec3{500, 1, 500};
  EXPECT_NEAR(distance(truckAt(), want), 0, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Failures, ResetChoice,
                         ::testing::Values(ResetCase{29, false}, ResetCase{30, true},
                                           ResetCase{31, false}),
                         PrintedName{});

TEST_F(Checkpoints, ResetWithoutALiveCheckpointGoesToTheStartWithAnErrorLine) {
  levelOptions.withCheckPoint = false;
  startLevel("Mode2", 1);
  frames(2);
  store->setInt("setcheck", 1);
  obj("Truck0").transform().setPosition({7, 7, 7});
  manager().Reset();
  EXPECT_NEAR(distance(truckAt(), {20, 1, 0}), 0, 1e-3);
  EXPECT_TRUE(hasError("no checkPoint is live"));
}

class PassMarker : public Checkpoints {
 protected:
  // A level whose only checkpoint is a pass-through marker, with a flag as its child.
  void startWithMarker() {
    levelOptions.withCheckPoint = false;
    store->setInt("setcheck", 1);
    startLevel("Mode1", 0);
    engine::GameObject& marker = world->createObject("PassMarker");
    marker.transform().setPosition({300, 1, 300});
    marker.addComponent<engine::BoxCollider>().isTrigger = true;
    marker.addComponent<game::Checkpnt>();
    world->createObject("Flag", &marker);
    frames(2);
  }
  bool exists(std::string_view name) { return world->findIncludingInactive(name) != nullptr; }
};

TEST_F(PassMarker, StartsClearedAndOnlyThePlayerSetsIt) {
  startWithMarker();
  EXPECT_EQ(getInt("setcheck"), 0);
  enterTrigger("Ground", "PassMarker");
  EXPECT_EQ(getInt("setcheck"), 0);
  enterTrigger("Truck0", "PassMarker");
  EXPECT_EQ(getInt("setcheck"), 1);
}

TEST_F(PassMarker, RemovesItsWholeObjectThreeTenthsOfASecondLater) {
  startWithMarker();
  enterTrigger("Truck0", "PassMarker");
  runFor(0.15);
  enterTrigger("Truck0", "PassMarker");
  runFor(0.1);
  EXPECT_TRUE(exists("PassMarker"));
  runFor(0.1);
  EXPECT_FALSE(exists("PassMarker"));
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
  enterTrigger("Truck0", "PassMarker");
  obj("Truck0").transform().setPosition({3, 1, 3});
  collide("Truck0", "Water");
  runFor(0.5);
  EXPECT_TRUE(manager().checkpoints);
  EXPECT_TRUE(shown("Truck0"));
  EXPECT_NEAR(distance(truckAt(), {3, 1, 3}), 0, 1e-3);
  collide("Truck0", "Water");
  collide("Truck0", "Water");
  EXPECT_EQ(getInt("failedchance"), 1);
  manager().resetposition();
  runFor(0.2);
  collide("Truck0", "Water");
  EXPECT_EQ(getInt("failedchance"), 2);
  EXPECT_FALSE(shown("LevelFailText"));
}

TEST_F(Checkpoints, CrashSensorLosesTheLevelEvenAfterTheCheckpoint) {
  startLevel("Mode2", 0);
  frames(2);
  enterTrigger("Truck0", "Checkpoint");
  collide("Truck0", "Rock");
  EXPECT_TRUE(shown("LevelFailText"));
  EXPECT_EQ(getInt("failedchance"), 0);
  runFor(1.4);
  EXPECT_FALSE(shown("Gameover"));
  runFor(0.15);
  EXPECT_TRUE(shown("Gameover"));
  EXPECT_TRUE(shown("Truck0"));
  EXPECT_FALSE(component<kits::TruckController>("Truck0").engineRunning());
}

// In a stunt level the water is a crash too: past the checkpoint, the same splash also asks the
// checkpoint for a respawn, and the crash must win, or the respawn switches the truck off and
// the game-over panel never comes.
TEST_F(Checkpoints, AStuntSplashAfterTheCheckpointStillEndsInTheGameOverPanel) {
  startLevel("Mode2", 0);
  frames(2);
  enterTrigger("Truck0", "Checkpoint");
  obj("Truck0").transform().setPosition({3, 1, 3});
  game::AdsManager::Instance(*world).clearRequests();
  collide("Truck0", "Water");
  collide("Truck0", "Water");
  collide("Truck0", "Rock");
  EXPECT_TRUE(shown("LevelFailText"));
  EXPECT_EQ(getInt("failedchance"), 1);
  EXPECT_FALSE(manager().checkpoints) << "no respawn after a crash";
  runFor(1.4);
  EXPECT_TRUE(shown("Truck0"));
  EXPECT_FALSE(shown("Gameover"));
  runFor(0.15);
  EXPECT_TRUE(shown("Gameover"));
  EXPECT_TRUE(shown("Truck0"));
  EXPECT_NEAR(distance(truckAt(), {3, 1, 3}), 0, 0.5) << "left where it crashed";
  EXPECT_FALSE(component<kits::TruckController>("Truck0").engineRunning());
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
  component<game::colliderscript>("Truck0").Resetpos();
  EXPECT_NEAR(distance(truckAt(), {80, 1, 0}), 0, 1e-3);
}

TEST_F(Checkpoints, LevelComScriptStopsAndMutesWithoutReward) {
  startLevel("Mode1", 0);
  engine::GameObject& trigger = obj("Finish");
  trigger.setTag("Untagged");
  auto& com = trigger.addComponent<game::LevelComScript>();
  com.LevelComPanel = &obj("Gamecomplete");
  store->setInt("coins", 50);
  frames(1);
  enterTrigger("Truck0", "Finish");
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
