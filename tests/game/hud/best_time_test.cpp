// The completion panel's times: the level clock's reading at the finish, and the level's best
// time, saved on its first finish and replaced only by a faster one, one key per level.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/text.h"
#include "game/hud/level_record.h"
#include "game/hud/ui_controller.h"
#include "game/support/game_fixture.h"

namespace {

using game_test::GameTest;

class BestTime : public GameTest {
 protected:
  // Plays `level` and crosses the finish line `seconds` after the clock started.
  void finishAfter(const std::string& mode, int level, float seconds) {
    startLevel(mode, level);
    frames(2);
    hud().Skipbtn();
    setRemaining((mode == "Mode1" ? 150.0f : 121.0f) - seconds);
    enterTrigger(truck(), finishLine());
  }
  game::LevelRecord& record() { return *world->findFirst<game::LevelRecord>(true); }
};

struct Record {
  const char* name;
  float saved;  // < -1: no key yet
  float finish;
  float kept;
  bool newBest;
};

class BestTimeRule : public BestTime, public ::testing::WithParamInterface<Record> {};

TEST_P(BestTimeRule, IsSavedFirstAndOnlyImprovedByAFasterFinish) {
  const Record& r = GetParam();
  if (r.saved > -1.5f) store->setFloat("besttimemode1_3", r.saved);
  finishAfter("Mode1", 3, r.finish);
  EXPECT_NEAR(store->getFloat("besttimemode1_3"), r.kept, 0.02);
  EXPECT_EQ(shown(*record().newBest), r.newBest);
  EXPECT_EQ(record().timeText->text(), "TIME " + game::LevelRecord::format(r.finish));
  EXPECT_EQ(record().bestText->text(), "BEST " + game::LevelRecord::format(r.kept));
  EXPECT_FALSE(store->hasKey("besttimemode1_2")) << "other levels keep their own keys";
}

INSTANTIATE_TEST_SUITE_P(
    Table, BestTimeRule,
    ::testing::Values(Record{"first_finish", -2, 42.5f, 42.5f, true},
                      Record{"faster", 50, 42.5f, 42.5f, true},
                      Record{"slower", 30, 42.5f, 30, false},
                      Record{"as_fast", 42.5f, 42.5f, 42.5f, false},
                      // Values the game never writes count as no record at all.
                      Record{"zero_saved", 0, 42.5f, 42.5f, true},
                      Record{"negative_saved", -1, 42.5f, 42.5f, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BestTime, TheClockIsReadAtTheLineNotWhenThePanelOpens) {
  finishAfter("Mode2", 6, 20);
  runFor(2.5);  // the completion panel comes up two seconds later
  ASSERT_TRUE(shown("Gamecomplete"));
  EXPECT_NEAR(store->getFloat("besttimemode2_6"), 20, 0.02);
  EXPECT_EQ(record().timeText->text(), "TIME 0:20.0");
  EXPECT_FALSE(store->hasKey("besttimemode1_6"));
}

TEST_F(BestTime, OnlyTheFirstCrossingOfARunCounts) {
  finishAfter("Mode1", 0, 30);
  setRemaining(150 - 10);  // a second finish volume, or the same one again, later on
  component<game::LevelRecord>("LevelRecord").record(10);
  EXPECT_NEAR(store->getFloat("besttimemode1_0"), 30, 0.02);
}

TEST_F(BestTime, WithoutAKnownModeNothingIsSaved) {
  startLevel("Mode3", 0);
  frames(2);
  enterTrigger(truck(), finishLine());
  for (const char* key : {"besttimemode1_0", "besttimemode2_0", "besttimemode3_0"})
    EXPECT_FALSE(store->hasKey(key)) << key;
}

struct Shown {
  const char* name;
  float seconds;
  const char* text;
};

class TimeFormat : public ::testing::TestWithParam<Shown> {};

TEST_P(TimeFormat, ReadsAsMinutesSecondsAndTenths) {
  EXPECT_EQ(game::LevelRecord::format(GetParam().seconds), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Table, TimeFormat,
                         ::testing::Values(Shown{"nothing", 0, "0:00.0"},
                                           Shown{"under_a_second", 0.44f, "0:00.4"},
                                           Shown{"rounds_up_into_the_minute", 59.96f, "1:00.0"},
                                           Shown{"a_minute_and_more", 61.24f, "1:01.2"},
                                           Shown{"the_whole_clock", 150, "2:30.0"},
                                           Shown{"negative", -3, "0:00.0"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
