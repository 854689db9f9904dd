// Saved-state helpers: the one read-modify-write and its saturation at the 32-bit limits.
#include <climits>
#include <ostream>

#include <gtest/gtest.h>

#include "engine/store/memory_store.h"
#include "game/prefs/prefs.h"
#include "game/support/param_name.h"

namespace game_test {
namespace {

// One row of the addition table: delta is added to the stored value, and result is expected after
// any clamping.
struct Sum {
  int value;
  int delta;
  int result;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in Sum's namespace; a
// failing row then prints as "1000 + 500".
void PrintTo(const Sum& c, std::ostream* os) {
  *os << c.value << " + " << c.delta;
}

class SaturatingAdd : public ::testing::TestWithParam<Sum> {};

TEST_P(SaturatingAdd, StopsAtTheLimits) {
  engine::MemoryStore store;
  store.setInt("coins", GetParam().value);
  // The sum is checked twice, as the returned value and as the one stored under the raw name, so
  // clamping only one of them fails.
  EXPECT_EQ(game::prefs::addInt(store, game::keys::kCoins, GetParam().delta), GetParam().result);
  EXPECT_EQ(store.getInt("coins"), GetParam().result);
}

// INT_MAX - 100 plus 500 would pass the limit by 400 and so stops at INT_MAX, while INT_MIN +
// INT_MAX fits and must give exactly -1.
INSTANTIATE_TEST_SUITE_P(Table, SaturatingAdd,
                         ::testing::Values(Sum{1000, 500, 1500}, Sum{4500, -4000, 500},
                                           Sum{INT_MAX - 100, 500, INT_MAX},
                                           Sum{INT_MAX, 1, INT_MAX},
                                           Sum{INT_MIN + 10, -4000, INT_MIN},
                                           Sum{INT_MIN, INT_MAX, -1}),
                         PrintedName{});

TEST(Prefs, MissingKeysReadAsTheirDefaults) {
  engine::MemoryStore store;
  EXPECT_EQ(game::prefs::getInt(store, game::keys::kCoins), 0);
  EXPECT_EQ(game::prefs::getString(store, game::keys::kGameMode), "");
  // A missing key counts as 0 here too, so adding 1 gives 1.
  EXPECT_EQ(game::prefs::addInt(store, game::keys::kUnlockLevelMode1, 1), 1);
}

TEST(Prefs, OnlyLowerCaseYesIsTrue) {
  engine::MemoryStore store;
  store.setString("PrivacyAccepted", "Yes");
  EXPECT_FALSE(game::prefs::isYes(store, game::keys::kPrivacyAccepted));
  store.setString("PrivacyAccepted", "yes");
  EXPECT_TRUE(game::prefs::isYes(store, game::keys::kPrivacyAccepted));
}

}  // namespace
}  // namespace game_test
