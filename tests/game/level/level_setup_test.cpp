// Level set-up: the chosen truck at the chosen level's start, the label, the mode-1 instruction
// typed letter by letter before the clock starts, and what a damaged saved choice does.
#include <ostream>

#include <gtest/gtest.h>

#include "engine/core/transform.h"
#include "engine/ui/text.h"
#include "game/hud/ui_controller.h"
#include "game/level/game_manager.h"
#include "game/support/game_fixture.h"
#include "game/support/param_name.h"
#include "kits/vehicle/truck_controller.h"

namespace game_test {
namespace {

class LevelSetup : public GameTest {
 protected:
  // Skipbtn, which starts the mode-1 clock, also brings the engine sound up to 3; the set-up
  // leaves it at 0 here so the moment shows.
  void silenceTruck() { component<kits::TruckController>(truck()).maxEngineSoundVolume = 0; }
  bool clockStarted() {
    return component<kits::TruckController>(truck()).maxEngineSoundVolume == 3;
  }
  // The clock as the player sees it moving: one second later it no longer reads 150.
  bool clockRuns() {
    runFor(1);
    return text("timerText").text() != "150";
  }
};

TEST_F(LevelSetup, Mode1PlacesTheChosenTruckAtTheLevelStartAndLabelsIt) {
  startLevel("Mode1", 3, 1);
  frames(1);
  EXPECT_EQ(text("Levelno").text(), "Level 4");
  EXPECT_TRUE(shown(level(3)));
  EXPECT_FALSE(shown(level(0)));
  EXPECT_TRUE(shown(truck(1)));
  EXPECT_FALSE(shown(truck()));
  EXPECT_NEAR(distance(truck(1).transform().position(), startPoint(3).transform().position()), 0,
              1e-3);
  EXPECT_NEAR(angleBetween(truck(1).transform().rotation(), startPoint(3).transform().rotation()),
              0, 1e-2);
  EXPECT_TRUE(shown("InstructionPanel"));
  EXPECT_TRUE(shown(obj("Load_Cpntroller").child(3)));
  EXPECT_EQ(getInt("failedchance"), 0);
  EXPECT_EQ(device->sleepTimeout(), engine::Device::kNeverSleep);
  EXPECT_EQ(game::GameManager::Instance.get(), &gm());
}

TEST_F(LevelSetup, TypewriterShowsTheFirstLetterAtOnceAndStartsTheClockAfterTwoSeconds) {
  startLevel("Mode1", 0);
  gm().levelInstructions.assign(15, "");
  gm().levelInstructions[0] = "Go";
  gm().letterDelay = 0.5f;
  frames(1);
  silenceTruck();
  EXPECT_EQ(text("Levelno").text(), "Level 1");
  EXPECT_EQ(text("instructionText").text(), "G");
  runFor(0.5);
  EXPECT_EQ(text("instructionText").text(), "Go");
  // 2 letters x 0.5 s + 2 s after the start: 3 s.
  runFor(2.4);
  EXPECT_FALSE(clockStarted());
  EXPECT_TRUE(shown("InstructionPanel"));
  EXPECT_EQ(text("timerText").text(), "150");
  runFor(0.2);
  EXPECT_TRUE(clockStarted());
  EXPECT_FALSE(shown("InstructionPanel"));
  EXPECT_TRUE(clockRuns());
}

// The pace is one step per 16-bit text unit: an accented letter is one, a character beyond the
// basic plane two.
TEST_F(LevelSetup, TypewriterPacesCharactersByTheirSixteenBitUnits) {
  startLevel("Mode1", 0);
  gm().levelInstructions.assign(15, "");
  gm().levelInstructions[0] = "\xC3\xA9\xF0\x9F\x9A\x9A!";  // e-acute, a truck, "!": 4 units
  gm().letterDelay = 0.5f;
  frames(1);
  silenceTruck();
  EXPECT_EQ(text("instructionText").text(), "\xC3\xA9");
  runFor(0.5);
  EXPECT_EQ(text("instructionText").text(), "\xC3\xA9\xF0\x9F\x9A\x9A");
  runFor(1.0);
  EXPECT_EQ(text("instructionText").text(), "\xC3\xA9\xF0\x9F\x9A\x9A!");
  // 4 units x 0.5 s + 2 s: the clock starts at 4 s, not at 3.5 s.
  runFor(2.4);
  EXPECT_FALSE(clockStarted());
  runFor(0.2);
  EXPECT_TRUE(clockStarted());
}

TEST_F(LevelSetup, EmptyInstructionStartsTheClockTwoSecondsLater) {
  startLevel("Mode1", 5);
  gm().levelInstructions.assign(15, "");
  text("instructionText").setText("left over");
  frames(1);
  silenceTruck();
  EXPECT_EQ(text("instructionText").text(), "");
  runFor(1.9);
  EXPECT_FALSE(clockStarted());
  runFor(0.2);
  EXPECT_TRUE(clockStarted());
  EXPECT_FALSE(shown("InstructionPanel"));
}

TEST_F(LevelSetup, Mode2HidesTheInstructionAndNeverStartsTheMode1Clock) {
  startLevel("Mode2", 2);
  obj("InstructionPanel").setActive(true);
  frames(1);
  silenceTruck();
  EXPECT_FALSE(shown("InstructionPanel"));
  EXPECT_EQ(text("Levelno").text(), "Level 3");
  EXPECT_TRUE(shown(level(2)));
  runFor(20);
  EXPECT_FALSE(clockStarted());
}

TEST_F(LevelSetup, Mode1LevelPastTheInstructionsTypesNothingAndNeverStartsTheClock) {
  startLevel("Mode1", 15);
  // Two levels more than there are instructions for.
  for (int extra = 15; extra < 17; ++extra) {
    gm().startlevelpostion.emplace_back(&world->createObject("ExtraStart" + std::to_string(extra)));
    engine::GameObject& root = world->createObject("ExtraLevel" + std::to_string(extra));
    root.setActive(false);
    gm().levels.emplace_back(&root);
  }
  text("instructionText").setText("as authored");
  frames(1);
  silenceTruck();
  EXPECT_EQ(text("Levelno").text(), "Level 16");
  runFor(20);
  EXPECT_EQ(text("instructionText").text(), "as authored");
  EXPECT_TRUE(shown("InstructionPanel"));
  EXPECT_FALSE(clockStarted());
  EXPECT_EQ(text("timerText").text(), "150");
}

TEST_F(LevelSetup, UnknownModeActivatesNoLevelButStillTheTruck) {
  startLevel("mode1", 0);
  text("Levelno").setText("as authored");
  engine::Vec3 authored = truck().transform().position();
  frames(1);
  EXPECT_EQ(text("Levelno").text(), "as authored");
  for (int i = 0; i < 15; ++i)
    EXPECT_FALSE(shown(level(i))) << i;
  EXPECT_TRUE(shown(truck()));
  EXPECT_NEAR(distance(truck().transform().position(), authored), 0, 1e-3);
  EXPECT_EQ(getInt("failedchance"), 0);
}

struct BadIndex {
  const char* mode;
  int level;
  int car;
  const char* errorText;
};
void PrintTo(const BadIndex& c, std::ostream* os) {
  *os << c.mode << " level " << c.level << " car " << c.car;
}

class DamagedChoice : public LevelSetup, public ::testing::WithParamInterface<BadIndex> {};

TEST_P(DamagedChoice, NamesTheIndexAndLeavesTheWayOut) {
  const BadIndex& c = GetParam();
  startLevel(c.mode, c.level, c.car);
  frames(1);
  EXPECT_TRUE(hasError(c.errorText)) << c.errorText;
  auto& ui = hud();
  ui.MainMenufailed();
  runFor(3.1);
  EXPECT_EQ(world->currentBuildIndex(), kMenuScene);
}

INSTANTIATE_TEST_SUITE_P(Indices, DamagedChoice,
                         ::testing::Values(BadIndex{"Mode1", 15, 0, "index 15"},
                                           BadIndex{"Mode1", -1, 0, "index -1"},
                                           BadIndex{"Mode2", 10, 0, "index 10"},
                                           BadIndex{"Mode1", 0, 7, "index 7"}),
                         PrintedName{});

}  // namespace
}  // namespace game_test
