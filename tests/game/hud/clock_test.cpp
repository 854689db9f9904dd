// The level clock: when it runs in each mode, how it crosses zero, the time-out that repeats
// while it stands at zero, and pausing.
#include <ostream>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "engine/physics/rigidbody.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/hud/ui_controller.h"
#include "game/level/game_manager.h"
#include "game/support/game_fixture.h"
#include "game/support/param_name.h"
#include "kits/vehicle/truck_controller.h"
#include "kits/vehicle/vehicle_settings.h"

namespace game_test {
namespace {

// Steps a started level by known amounts of time and reads the clock both as a number and as the
// label's text.
class Clock : public GameTest {
 protected:
  std::string shownClock() { return text("timerText").text(); }
  engine::RectTransform& loadingTruck() { return *hud().truckImage; }
  // Counts one kind of banner request as a measure of how often the game over has been carried
  // out.
  int bannerTops() {
    int n = 0;
    for (const auto& r : adRequests())
      n += r == "ShowBannerTop";
    return n;
  }
};

TEST_F(Clock, Mode1StandsAt150UntilSkipbtn) {
  startLevel("Mode1", 0);
  // The text is long enough to still be typing during the five seconds below, and every level gets
  // it, so the clock is seen to wait for Skipbtn() itself.
  gm().levelInstructions.assign(15, "A long instruction that takes seconds to type");
  runFor(5);
  EXPECT_EQ(shownClock(), "150");
  EXPECT_FLOAT_EQ(remaining(), 150);
  // Zeroed by hand so that the 3 expected afterwards can only come from Skipbtn().
  component<kits::TruckController>(truck()).maxEngineSoundVolume = 0;
  hud().Skipbtn();
  EXPECT_EQ(component<kits::TruckController>(truck()).maxEngineSoundVolume, 3);
  runFor(1);
  EXPECT_NEAR(remaining(), 149, 0.02);
  EXPECT_EQ(shownClock(), "149");
}

TEST_F(Clock, PauseFreezesTheClockAndResumeLetsItRun) {
  startLevel("Mode1", 0);
  frames(1);
  hud().Skipbtn();
  runFor(1);
  hud().Pause();
  float frozen = remaining();
  runFor(3);
  // Exact equality is meant: a paused clock must not lose even a fraction of a frame.
  EXPECT_EQ(remaining(), frozen);
  EXPECT_TRUE(shown("Gamepause"));
  hud().Resume();
  runFor(1);
  EXPECT_NEAR(remaining(), frozen - 1, 0.02);
  EXPECT_FALSE(shown("Gamepause"));
}

// Times from the level start: the panel opens at 0.5 s, the digits 3, 2 and 1 take a second each
// until 3.5 s, and "GO!" stays until 4 s. The checks fall at about 0.6 s ("3"), 2.1 s ("2"), 3.9 s
// ("GO!") and 4.5 s (panel gone). The clock starts at 121, runs for the first half second, stands
// still under the panel and then goes on.
TEST_F(Clock, Mode2RunsBeforeTheCountdownAndStandsStillUnderIt) {
  startLevel("Mode2", 0);
  frames(1);
  EXPECT_FALSE(shown("Cutscenepanel"));
  runFor(0.4);
  EXPECT_LT(remaining(), 121 - 0.35);
  runFor(0.2);
  ASSERT_TRUE(shown("Cutscenepanel"));
  EXPECT_EQ(text("countdownText").text(), "3");
  float under = remaining();
  runFor(1.5);
  EXPECT_EQ(remaining(), under);
  EXPECT_EQ(text("countdownText").text(), "2");
  // 0.5 s, then 3 s of digits and 0.5 s of "GO!".
  runFor(1.8);
  EXPECT_EQ(text("countdownText").text(), "GO!");
  runFor(0.6);
  EXPECT_FALSE(shown("Cutscenepanel"));
  float after = remaining();
  EXPECT_LT(after, under);
  runFor(1);
  EXPECT_NEAR(remaining(), after - 1, 0.02);
}

// One second in, the "3" has been up for half a second. The five paused seconds don't count, so
// one more second of play leads to "2", not to the end of the countdown.
TEST_F(Clock, PauseFreezesTheCountdown) {
  startLevel("Mode2", 0);
  runFor(1);
  hud().Pause();
  runFor(5);
  EXPECT_EQ(text("countdownText").text(), "3");
  EXPECT_TRUE(shown("Cutscenepanel"));
  hud().Resume();
  runFor(1);
  EXPECT_EQ(text("countdownText").text(), "2");
}

TEST_F(Clock, ZeroCountdownShowsGoWithoutDigits) {
  startLevel("Mode2", 0);
  // Set before the panel opens half a second into the level, so the countdown starts with the new
  // value.
  hud().countdownDuration = 0;
  std::set<std::string> seen;
  for (int i = 0; i < 60; ++i) {
    frames(1);
    // The text is collected only while the panel is visible, because the label may hold something
    // else before that.
    if (shown("Cutscenepanel")) seen.insert(text("countdownText").text());
  }
  EXPECT_EQ(seen, std::set<std::string>{"GO!"});
}

// 0.01 - 0.016 leaves -0.006, which isn't zero, so this frame only stores the negative value. The
// next frame sets the clock to 0 and times out.
TEST_F(Clock, CrossingZeroTimesOutOneFrameLater) {
  startLevel("Mode1", 0);
  frames(1);
  hud().Skipbtn();
  setRemaining(0.01f);
  frames(1, 0.016);
  EXPECT_NEAR(remaining(), -0.006, 1e-5);
  EXPECT_FALSE(shown("LevelFailText"));
  frames(1, 0.016);
  EXPECT_EQ(remaining(), 0);
  EXPECT_TRUE(shown("LevelFailText"));
  EXPECT_EQ(shownClock(), "000");
}

// 0.016 - 0.016 is exactly 0, so here the time-out doesn't need the extra frame.
TEST_F(Clock, LandingOnZeroTimesOutInTheSameFrame) {
  startLevel("Mode1", 0);
  frames(1);
  hud().Skipbtn();
  setRemaining(0.016f);
  frames(1, 0.016);
  EXPECT_EQ(remaining(), 0);
  EXPECT_TRUE(shown("LevelFailText"));
}

TEST_F(Clock, AClockThatOvershootsZeroShowsItsSignForOneFrame) {
  startLevel("Mode1", 0);
  frames(1);
  hud().Skipbtn();
  world->setTimeScale(3);
  setRemaining(0.1f);
  // A third of a second at three times the speed: the clock drops by a whole second.
  frames(1, 1.0 / 3);
  // 0.1 - 1 is -0.9, which rounds to -1 and is shown with its sign until the next frame sets the
  // clock to 0.
  EXPECT_EQ(shownClock(), "-001");
  frames(1);
  EXPECT_EQ(shownClock(), "000");
  EXPECT_TRUE(shown("LevelFailText"));
}

TEST_F(Clock, TimeOutHoldsTheTruckAndRepeatsTheGameOverUntilTheClockMoves) {
  startLevel("Mode1", 0);
  frames(1);
  hud().Skipbtn();
  auto& controller = component<kits::TruckController>(truck());
  setRemaining(0.016f);
  frames(1, 0.016);
  EXPECT_EQ(controller.maxEngineSoundVolume, 0);
  EXPECT_EQ(kits::vehicleSettings(*world).maxCrashSoundVolume, 0);
  // The truck is pushed after the time-out has begun, which shows that it is stopped again on
  // later frames and not just once.
  component<engine::Rigidbody>(truck()).setVelocity({0, 0, 5});
  frames(1);
  EXPECT_EQ(component<engine::Rigidbody>(truck()).velocity(), engine::Vec3{});
  // The game over comes two seconds after the time-out: 1.9 s is still short of it, and another
  // 0.15 s is past it.
  runFor(1.9);
  EXPECT_FALSE(shown("Gameover"));
  runFor(0.15);
  EXPECT_TRUE(shown("Gameover"));
  EXPECT_FALSE(shown(truck()));
  // Hiding the panel by hand shows the repetition: one frame later a further game over has opened
  // it again.
  obj("Gameover").setActive(false);
  frames(1);
  EXPECT_TRUE(shown("Gameover"));
  hud().Restart();
  // Restart() moves the clock off zero, and that is what ends the repeated time-outs.
  EXPECT_FLOAT_EQ(remaining(), 10);
  // Game overs already under way need up to two seconds to finish, so the count is taken after 2.1
  // s. The further half second still ends before the three-second reload, so the same scene is
  // being watched.
  runFor(2.1);
  int settled = bannerTops();
  runFor(0.5);
  EXPECT_EQ(bannerTops(), settled);
}

TEST_F(Clock, NoClockWithoutAKnownMode) {
  startLevel("Stunt", 0);
  // A marker that no clock would write: if it survives, nothing has touched the label.
  text("timerText").setText("untouched");
  runFor(3);
  hud().Skipbtn();
  runFor(3);
  EXPECT_EQ(text("timerText").text(), "untouched");
  EXPECT_FALSE(shown("LevelFailText"));
  EXPECT_FALSE(shown("Cutscenepanel") && text("countdownText").text() == "3");
}

struct ClockText {
  float seconds;
  const char* shown;
};
// GoogleTest finds this overload through the argument's namespace and uses it to print the
// parameter.
void PrintTo(const ClockText& c, std::ostream* os) {
  *os << c.seconds << " shows " << c.shown;
}

class ClockFormat : public ::testing::TestWithParam<ClockText> {};

TEST_P(ClockFormat, RoundsAndPadsToThreeDigits) {
  EXPECT_EQ(game::UIController::formatClock(GetParam().seconds), GetParam().shown);
}

// Rounding comes before padding, so 99.5 becomes "100" and 7.6 becomes "008". A minus sign stands
// in front of the three digits, as in "-012", but -0.006 rounds to zero and shows none. Three
// digits is a minimum: 1000 keeps all four.
INSTANTIATE_TEST_SUITE_P(Values, ClockFormat,
                         ::testing::Values(ClockText{150, "150"}, ClockText{7.6f, "008"},
                                           ClockText{7.4f, "007"}, ClockText{0.4f, "000"},
                                           ClockText{-0.006f, "000"}, ClockText{-0.6f, "-001"},
                                           ClockText{-12.4f, "-012"}, ClockText{99.5f, "100"},
                                           ClockText{1000, "1000"}),
                         PrintedName{});

TEST_F(Clock, LoadingTruckStepsNinePerFrameOrFourHundredFiftyPerSecond) {
  startLevel("Mode1", 0);
  frames(1);
  EXPECT_EQ(loadingTruck().anchoredPosition(), (engine::Vec2{-837, 125}));
  hud().StartMovingTruck();
  frames(2);
  EXPECT_NEAR(loadingTruck().anchoredPosition().x, -837 + 18, 1e-3);
  // From -837 to -85 is 752 units, or 84 steps of nine, so 200 frames are more than enough and the
  // truck must stop exactly at the end.
  frames(200);
  EXPECT_EQ(loadingTruck().anchoredPosition(), (engine::Vec2{-85, 125}));

  loadingTruck().setAnchoredPosition({-837, 125});
  // Clearing the flag doesn't hold the truck: put back at its start, it still moves nine units in
  // the next frame.
  hud().startfilling = false;
  frames(1);
  float afterOne = loadingTruck().anchoredPosition().x;
  EXPECT_NEAR(afterOne, -837 + 9, 1e-3);
}

TEST_F(Clock, SecondMovementIsPerSecond) {
  startLevel("Mode1", 0);
  frames(1);
  hud().StartMovingTruck2();
  // Ten frames of 0.05 s make half a second, and 450 * 0.5 is 225. Nine units a frame would give
  // only 90.
  frames(10, 0.05);
  EXPECT_NEAR(loadingTruck().anchoredPosition().x, -837 + 225, 1e-2);
}

}  // namespace
}  // namespace game_test
