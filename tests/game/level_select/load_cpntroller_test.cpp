// The mode-1 scene's per-level selector.
#include <gtest/gtest.h>

#include <string>

#include "game/support/game_fixture.h"

namespace game_test {
namespace {

class LevelSelector : public GameTest {};

TEST_F(LevelSelector, SelectorShowsOnlyTheSavedLevelsChild) {
  // Level 6 is the seventh child, since the saved index counts from zero; the other fourteen stay
  // hidden.
  startLevel("Mode1", 6);
  frames(1);
  for (int i = 0; i < 15; ++i)
    EXPECT_EQ(shown(obj("Load_Cpntroller").child(i)), i == 6) << i;
}

TEST_F(LevelSelector, SelectorWithADamagedIndexShowsNothingAndSaysWhich) {
  // The fifteen children are 0 to 14, so 40 matches none of them and must be reported by number.
  startLevel("Mode1", 40);
  frames(1);
  EXPECT_TRUE(hasError("index 40"));
  for (int i = 0; i < 15; ++i)
    EXPECT_FALSE(shown(obj("Load_Cpntroller").child(i))) << i;
}

}  // namespace
}  // namespace game_test
