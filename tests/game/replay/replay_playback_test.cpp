// A recorded attempt played again: as a scenario file in a fresh game it ends exactly as the run
// did; a replay whose run has been tampered with is stopped where it strays, saying so; one whose
// level has changed is refused before anything plays; and a level's print follows its own level
// and no other.
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/script/scenario_runner.h"
#include "game/game_runtime.h"
#include "game/game_scenario_host.h"
#include "game/level/game_manager.h"
#include "game/replay/ghost_car.h"
#include "game/replay/level_print.h"
#include "game/replay/replay_director.h"
#include "game/replay/replay_text.h"
#include "game/scenes/build_index.h"

namespace game_test {
namespace {

game::RuntimeOptions quietOptions() {
  game::RuntimeOptions options;
  options.memoryStore = true;
  options.logToStderr = false;
  options.scripted = true;
  return options;
}

struct Played {
  engine::ScenarioResult result;
  std::string output;
};

// Runs a script in a game that has been started already, which the caller may look into after.
Played playIn(game::GameRuntime& runtime, const std::string& script) {
  game::GameScenarioHost host(runtime);
  std::ostringstream out;
  engine::ScenarioRunner runner(host, out);
  Played p;
  p.result = runner.runText(script, "test.scn");
  p.output = out.str();
  return p;
}

Played play(const std::string& script) {
  game::GameRuntime runtime(quietOptions());
  std::string error;
  EXPECT_TRUE(runtime.init(error)) << error;
  return playIn(runtime, script);
}

// Mode-1 level 1 driven by the autopilot to its finish, with a pause on the way.
game::Replay recordedRun() {
  game::GameRuntime runtime(quietOptions());
  std::string error;
  EXPECT_TRUE(runtime.init(error)) << error;
  Played r = playIn(runtime, R"(
pref set GameMode string Mode1
pref set selectedlevelmode1 int 0
launch 2
waitfor 11 value UIController.startTimer true
autopilot on
wait 4
tap UIController.Pause
wait 1
tap UIController.Resume
waitfor 150 visible UIController.Gamecomplete true
)");
  EXPECT_EQ(r.result.failed, 0) << r.output;
  const game::Replay* last = game::replayDirector(runtime.world())->lastAttempt();
  EXPECT_NE(last, nullptr);
  return last ? *last : game::Replay{};
}

class ReplayPlayback : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { run_ = new game::Replay(recordedRun()); }
  static void TearDownTestSuite() {
    delete run_;
    run_ = nullptr;
  }
  static game::Replay* run_;
};
game::Replay* ReplayPlayback::run_ = nullptr;

TEST_F(ReplayPlayback, TheSavedFileEndsAsTheRunDid) {
  ASSERT_EQ(run_->end.outcome, game::ReplayEnd::Outcome::Finished);
  EXPECT_GT(run_->end.finishTime, 10);
  Played p = play(game::replayScenario(*run_, "the run"));
  EXPECT_EQ(p.result.failed, 0) << p.output;
  // The finish time, the clock and the truck's place are all checked.
  EXPECT_GE(p.result.passed, 4);
}

TEST_F(ReplayPlayback, ATamperedRunIsStoppedWhereItStrays) {
  game::Replay bent = *run_;
  // The truck is steered hard left for a second, half-way through.
  std::size_t middle = bent.frames.size() / 2;
  for (std::size_t i = middle; i < middle + 60; ++i)
    bent.frames[i].controls = game::ReplayControls{1, -1, 0, false};
  Played p = play(game::replayScenario(bent, "a bent run"));
  EXPECT_EQ(p.result.failed, 1) << p.output;
  EXPECT_NE(p.output.find("no longer plays the same"), std::string::npos) << p.output;
  EXPECT_EQ(p.output.find("expected"), std::string::npos)
      << "the run stops at once rather than showing the rest:\n"
      << p.output;
}

TEST_F(ReplayPlayback, AReplayOfAChangedLevelIsNotPlayed) {
  game::Replay old = *run_;
  old.start.levelPrint = "0123456789abcdef";
  Played p = play(game::replayScenario(old, "an old run"));
  EXPECT_EQ(p.result.failed, 1) << p.output;
  EXPECT_NE(p.output.find("has changed since"), std::string::npos) << p.output;
  EXPECT_EQ(p.output.find("replay f"), std::string::npos) << p.output;
}

TEST(LevelPrint, FollowsItsOwnLevelAndNoOther) {
  game::GameRuntime runtime(quietOptions());
  std::string error;
  ASSERT_TRUE(runtime.init(error)) << error;
  auto scene = runtime.catalogue().build(runtime.world(), game::scenes::kMode1, error);
  ASSERT_TRUE(scene) << error;
  std::string level0 = game::levelPrint(*scene, 0), level1 = game::levelPrint(*scene, 1);
  EXPECT_EQ(level0.size(), 16u);
  EXPECT_NE(level0, level1);
  EXPECT_EQ(game::levelPrint(*scene, 99), "");
  game::GameManager* manager = nullptr;
  for (engine::GameObject* root : scene->roots())
    root->visit([&](engine::GameObject& o) {
      if (!manager) manager = o.getComponent<game::GameManager>();
    });
  ASSERT_NE(manager, nullptr);
  // Level 2 changes: level 1's print stays, level 2's moves.
  engine::GameObject* second = manager->levels.at(1).get();
  ASSERT_NE(second, nullptr);
  second->transform().setLocalPosition(second->transform().localPosition() + engine::Vec3{0, 0, 1});
  EXPECT_EQ(game::levelPrint(*scene, 0), level0);
  EXPECT_NE(game::levelPrint(*scene, 1), level1);
  // So does every level when the trucks change.
  engine::GameObject* truck = manager->cars.at(0).get();
  ASSERT_NE(truck, nullptr);
  truck->setTag("Changed");
  EXPECT_NE(game::levelPrint(*scene, 0), level0);
  runtime.world().discardScene(std::move(scene));
}

// The director takes the print of the level to be played while its scene is being put in, before
// anything in it wakes, and builds other levels' afresh: either way they match the scene built
// afresh from its file, however far the level has been played.
TEST(LevelPrint, TakenAtLoadMatchesAFreshBuildAfterPlay) {
  game::GameRuntime runtime(quietOptions());
  std::string error;
  ASSERT_TRUE(runtime.init(error)) << error;
  Played r = playIn(runtime, R"(
pref set GameMode string Mode1
pref set selectedlevelmode1 int 2
launch 2
waitfor 11 value UIController.startTimer true
drive 1 0.3
wait 3
)");
  ASSERT_EQ(r.result.failed, 0) << r.output;
  game::ReplayDirector* director = game::replayDirector(runtime.world());
  ASSERT_NE(director, nullptr);
  for (int level : {0, 2, 14}) {
    std::string fresh = game::levelPrintOf(runtime.world(), game::scenes::kMode1, level, error);
    ASSERT_EQ(fresh.size(), 16u) << error;
    EXPECT_EQ(director->printOf(game::scenes::kMode1, level, error), fresh) << "level " << level;
  }
  // The scene in play has moved on (the truck drove off), so its own print would not do.
  ASSERT_NE(runtime.world().currentScene(), nullptr);
  EXPECT_NE(game::levelPrint(*runtime.world().currentScene(), 2),
            game::levelPrintOf(runtime.world(), game::scenes::kMode1, 2, error));
}

// The ghosts are drawn trucks and nothing more: no collider, no body, so nothing of the physics
// ever meets them; and they stay off until a kept run sets one riding.
TEST(Ghosts, AreDrawnOnlyAndWaitSwitchedOff) {
  game::GameRuntime runtime(quietOptions());
  std::string error;
  ASSERT_TRUE(runtime.init(error)) << error;
  for (int build : {game::scenes::kMode1, game::scenes::kMode2}) {
    auto scene = runtime.catalogue().build(runtime.world(), build, error);
    ASSERT_TRUE(scene) << error;
    std::vector<int> cars;
    for (engine::GameObject* root : scene->roots())
      root->visit([&](engine::GameObject& o) {
        auto* ghost = o.getComponent<game::GhostCar>();
        if (!ghost) return;
        cars.push_back(ghost->car);
        EXPECT_FALSE(o.activeSelf()) << o.name();
        int drawn = 0;
        o.visit([&](engine::GameObject& part) {
          EXPECT_EQ(part.getComponent<engine::Collider>(), nullptr) << part.name();
          EXPECT_EQ(part.getComponent<engine::Rigidbody>(), nullptr) << part.name();
          if (auto* m = part.getComponent<engine::MeshRenderer>()) {
            ++drawn;
            EXPECT_TRUE(m->transparent()) << part.name();
            EXPECT_FALSE(m->castShadows) << part.name();
          }
        });
        EXPECT_GT(drawn, 0) << o.name();
      });
    EXPECT_EQ(cars, (std::vector<int>{0, 1})) << "a ghost for each truck, in scene " << build;
    runtime.world().discardScene(std::move(scene));
  }
}

}  // namespace
}  // namespace game_test
