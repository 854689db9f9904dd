// The ghost of a level's best run in a real window: a kept run that waits a little way up the
// road from the start shows there as a pale, see-through truck in front of the player's, and
// with ghosts switched off in the settings nothing is there.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "game/game_runtime.h"
#include "game/level/game_manager.h"
#include "game/render/windowed_run_fixture.h"
#include "game/replay/ghost_track.h"
#include "game/replay/level_print.h"
#include "game/scenes/build_index.h"

namespace {

namespace fs = std::filesystem;
using render_test::Box;
using render_test::Picture;
using render_test::Rgb;

// Up the road from the player's truck, where the chase camera shows what lies ahead.
constexpr Box kAhead{560, 230, 720, 350};
constexpr double kGhostAhead = 14;

using GhostScreenshot = render_test::WindowedRun;

// A ghost of level 1 with the first truck, standing kGhostAhead metres ahead of the start, made
// for the level as it is now.
void writeGhost(const fs::path& dataDir) {
  game::RuntimeOptions options;
  options.memoryStore = true;
  options.logToStderr = false;
  game::GameRuntime runtime(options);
  std::string error;
  ASSERT_TRUE(runtime.init(error)) << error;
  game::GhostTrack track;
  track.levelPrint = game::levelPrintOf(runtime.world(), game::scenes::kMode1, 0, error);
  ASSERT_FALSE(track.levelPrint.empty()) << error;
  auto scene = runtime.catalogue().build(runtime.world(), game::scenes::kMode1, error);
  ASSERT_TRUE(scene) << error;
  game::GameManager* manager = nullptr;
  for (engine::GameObject* root : scene->roots())
    root->visit([&](engine::GameObject& o) {
      if (!manager) manager = o.getComponent<game::GameManager>();
    });
  ASSERT_TRUE(manager && !manager->startlevelpostion.empty());
  const engine::Transform& start = manager->startlevelpostion[0]->transform();
  engine::Vec3 at = start.position() + start.forward() * static_cast<float>(kGhostAhead);
  track.car = 0;
  track.finishTime = 60;
  for (int i = 0; i <= 600; ++i)
    track.add(i * game::GhostTrack::kInterval, at, start.rotation());
  runtime.world().discardScene(std::move(scene));
  ASSERT_TRUE(track.save(dataDir / "ghosts" / "Mode1-01.ghost", error)) << error;
}

std::string levelScript(bool ghosts, const fs::path& shot) {
  return std::string(
             "pref set GameMode string Mode1\n"
             "pref set selectedlevelmode1 int 0\n"
             "pref set CurrentCar int 0\n"
             "pref set ShowGhost int ") +
         (ghosts ? "1" : "0") +
         "\n"
         "launch 2\n"
         "frames 2\n" +
         (ghosts ? "expect ghost riding\n" : "expect ghost none\n") +
         "waitfor 12 visible GameManager.InstructionPanel false\n"
         "set #Sun.Sky.cloudCover 0\n"
         "wait 0.5\n"
         "screenshot " +
         shot.string() + "\n";
}

float difference(Rgb a, Rgb b) {
  return std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b);
}

TEST_F(GhostScreenshot, TheBestRunRidesAheadSeeThroughAndNotWhenSwitchedOff) {
  fs::path data = dir_ / "data";
  writeGhost(data);
  if (HasFatalFailure()) return;
  fs::path on = dir_ / "ghost_on.png", off = dir_ / "ghost_off.png";
  int rc = play(levelScript(true, on), data);
  if (noWindow())
    GTEST_SKIP() << "the game could not open a window on " << display_ << ": " << output_;
  ASSERT_EQ(rc, 0) << output_;
  ASSERT_EQ(play(levelScript(false, off), data), 0) << output_;
  Picture a = load(on), b = load(off);
  ASSERT_EQ(a.width, render_test::kWindowWidth);
  ASSERT_EQ(b.width, a.width);

  int changed = 0, bluer = 0, total = 0;
  for (int y = kAhead.y0; y < kAhead.y1; ++y)
    for (int x = kAhead.x0; x < kAhead.x1; ++x) {
      Rgb with = a.at(x, y), without = b.at(x, y);
      ++total;
      if (difference(with, without) > 0.12f) {
        ++changed;
        if (with.b - with.r > without.b - without.r) ++bluer;
      }
    }
  // The ghost covers a good part of the stretch ahead, tinted pale blue...
  EXPECT_GT(changed, total / 10) << "no ghost up the road";
  EXPECT_GT(bluer, changed * 2 / 3) << "the ghost is not its pale blue";
  // ...and only there: the player's truck and the HUD are the same in both pictures.
  int elsewhere = 0;
  for (int y = 420; y < 600; ++y)
    for (int x = 520; x < 760; ++x)
      elsewhere += difference(a.at(x, y), b.at(x, y)) > 0.12f ? 1 : 0;
  EXPECT_LT(elsewhere, 200) << "the pictures differ away from the ghost";
}

}  // namespace
