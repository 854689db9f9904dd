// The whole game held still under a full-screen ad, and a fresh start of the world.
#include <gtest/gtest.h>

#include "spy_fixture.h"

namespace core_test {
namespace {

// Holds game time still while real time runs on, then starts the world afresh. Holds are counted,
// so time moves again after as many releases as holds, and the time scale is kept apart from them.
class PauseHold : public SceneTest {};

TEST_F(PauseHold, GameTimeStandsStillWhileHeldAndTheTimeScaleIsLeftAlone) {
  Spy& s = spyObject("Clock");
  frames(1);
  s.Invoke("Ping", 0.5);
  world.holdPause();
  world.holdPause();
  double before = world.time();
  frames(60);
  EXPECT_DOUBLE_EQ(world.time(), before);
  EXPECT_DOUBLE_EQ(world.deltaTime(), 0);
  EXPECT_EQ(s.count("Ping"), 0);
  EXPECT_FLOAT_EQ(world.timeScale(), 1);
  EXPECT_GT(world.clock().unscaledTime, 1.0) << "real time runs on";
  world.releasePause();
  frames(60);
  EXPECT_EQ(s.count("Ping"), 0) << "every hold has to be released";
  world.releasePause();
  world.releasePause();  // one release too many changes nothing
  EXPECT_FALSE(world.paused());
  // The hold used up none of the 0.5 s delay, so it passes in full within these frames.
  frames(31);
  EXPECT_EQ(s.count("Ping"), 1);
}

TEST_F(PauseHold, ATimeScaleSetWhileHeldTakesEffectOnRelease) {
  frames(1);
  world.holdPause();
  world.setTimeScale(0.5f);
  frames(10);
  EXPECT_DOUBLE_EQ(world.deltaTime(), 0);
  world.releasePause();
  frames(1);
  // Half a frame: the scale set during the hold was stored, not lost.
  EXPECT_DOUBLE_EQ(world.deltaTime(), kFrame * 0.5);
}

TEST_F(PauseHold, AFreshStartTakesEveryObjectThePersistentOnesTooAndResetsTime) {
  Spy& kept = spyObject("Kept");
  world.dontDestroyOnLoad(kept.gameObject());
  spyObject("Scene");
  frames(1);
  world.setTimeScale(0);
  world.holdPause();
  take();
  // Works at once, without a stepped frame, and drops the open hold without a release.
  world.restart();
  Journal j = take();
  EXPECT_NE(std::find(j.begin(), j.end(), "Kept.OnDestroy"), j.end());
  EXPECT_NE(std::find(j.begin(), j.end(), "Scene.OnDestroy"), j.end());
  EXPECT_EQ(world.find("Kept"), nullptr);
  // No scene takes the old one's place, unlike after newEmptyScene.
  EXPECT_EQ(world.currentScene(), nullptr);
  EXPECT_FLOAT_EQ(world.timeScale(), 1);
  EXPECT_FALSE(world.paused());
}

}  // namespace
}  // namespace core_test
