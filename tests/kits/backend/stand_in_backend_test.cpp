#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "game/support/param_name.h"
#include "kits/backend/stand_in_backend.h"
#include "kits/support/kit_world.h"

namespace {

using kits::BackendSettings;
using kits::PushMessage;
using kits::StandInBackend;

class Backend : public kits_test::KitWorld {
 protected:
  // The world takes ownership and registers the backend under its interface type, so the reference
  // is taken before the move. Settings are given in order as statuses, then delay: {{3}, 0.5}
  // answers 3 after half a second.
  StandInBackend& backend(BackendSettings settings = {}) {
    auto owned = std::make_unique<StandInBackend>(world, std::move(settings));
    StandInBackend& b = *owned;
    world.addService<kits::AppBackend>(std::move(owned));
    return b;
  }
};

TEST_F(Backend, TheAnswerIsComputedOnTheWorkerThreadAndArrivesOnTheMainThreadAfterTheDelay) {
  auto& b = backend({{3}, 0.5});
  const std::thread::id mainThread = std::this_thread::get_id();
  std::vector<int> statuses;
  std::thread::id answeredOn;
  b.checkAndFixDependencies([&](int status) {
    statuses.push_back(status);
    answeredOn = std::this_thread::get_id();
  });
  EXPECT_TRUE(statuses.empty()) << "the check answers later, never during the call";
  double took = timeUntil([&] { return !statuses.empty(); });
  EXPECT_NEAR(took, 0.5, kFrame + 1e-9);
  EXPECT_EQ(statuses, std::vector<int>{3});
  EXPECT_EQ(answeredOn, mainThread);
  EXPECT_NE(b.lastAnswerThread(), mainThread);
  // A default-constructed id stands for no thread, so this rules out that the other check passed
  // merely because no thread was recorded.
  EXPECT_NE(b.lastAnswerThread(), std::thread::id());
}

TEST_F(Backend, SuccessiveChecksTakeSuccessiveStatusesAndTheLastRepeats) {
  auto& b = backend({{3, 3, 0}, 0.2});
  std::vector<int> statuses;
  // Four checks meet three statuses: they take 3, 3 and 0 in turn, and the fourth gets the last
  // one, 0, again.
  for (int i = 0; i < 4; ++i)
    b.checkAndFixDependencies([&](int s) { statuses.push_back(s); });
  run(0.3);
  EXPECT_EQ(statuses, (std::vector<int>{3, 3, 0, 0}));
  EXPECT_EQ(b.checksStarted(), 4);
}

TEST_F(Backend, TheDelayCountsUnscaledTimeSoAPausedGameStillHearsTheAnswer) {
  auto& b = backend({{0}, 1.0});
  world.setTimeScale(0);
  bool answered = false;
  b.checkAndFixDependencies([&](int) { answered = true; });
  EXPECT_NEAR(timeUntil([&] { return answered; }), 1.0, kFrame + 1e-9);
}

TEST_F(Backend, AThrowingAnswerIsLoggedAndTheNextOneStillArrives) {
  auto& b = backend({{0}, 0});
  int later = 0;
  // The exception must stop at this answer; if it escaped the frame, the second answer would be
  // lost with it.
  b.checkAndFixDependencies([](int) { throw std::runtime_error("subscriber broke"); });
  b.checkAndFixDependencies([&](int) { ++later; });
  frame();
  EXPECT_TRUE(log.contains("subscriber broke"));
  EXPECT_EQ(later, 1);
}

TEST_F(Backend, PushMessagesAreHeldUntilSomeoneListensAndArriveInOrder) {
  auto& b = backend({{0}, 0.25});
  PushMessage first;
  first.data = {{"title", "one"}};
  PushMessage second;
  // Both entries have the same key, so the data has to be a list that keeps duplicates and their
  // order; a map would merge or sort them.
  second.data = {{"link", "https://example.org"}, {"link", "https://second.example.org"}};
  b.deliver(first);
  b.deliver(second);
  // A full second passes with nobody listening, and neither message may be lost in it.
  run(1);
  std::vector<PushMessage> got;
  std::vector<std::string> tokens;
  b.addTokenListener([&](const std::string& t) { tokens.push_back(t); });
  b.addMessageListener([&](const PushMessage& m) { got.push_back(m); });
  EXPECT_TRUE(got.empty()) << "messages reach the game in the frame, not during the add";
  frame();
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0].data, first.data);
  EXPECT_EQ(got[1].data, second.data) << "the data entries keep the sender's order";
  EXPECT_TRUE(tokens.empty());
  // The token's 0.25 s count from the listeners being added, not from the start of the backend:
  // the second before that did not shorten the wait.
  run(0.3);
  ASSERT_EQ(tokens.size(), 1u) << "the registration token follows the connection";
  EXPECT_FALSE(tokens[0].empty());
}

TEST_F(Backend, ARemovedListenerHearsNothingMore) {
  auto& b = backend();
  int heard = 0;
  auto id = b.addMessageListener([&](const PushMessage&) { ++heard; });
  b.deliver({});
  frame();
  b.removeMessageListener(id);
  b.deliver({});
  frame();
  EXPECT_EQ(heard, 1);
}

TEST_F(Backend, ARestartDropsTheAnswersUnderWayAndStartsTheStatusesAgain) {
  auto& b = backend({{3, 0}, 1.0});
  int stale = 0;
  b.checkAndFixDependencies([&](int) { ++stale; });
  // The first answer is due at 1.0 s, so the restart at 0.5 s catches it under way. The new check
  // gets 3, the first status, where carrying on would have given 0.
  run(0.5);
  b.restart();
  std::vector<int> fresh;
  b.checkAndFixDependencies([&](int s) { fresh.push_back(s); });
  run(2);
  EXPECT_EQ(stale, 0);
  EXPECT_EQ(fresh, std::vector<int>{3});
}

// The last two fields are the settings expected afterwards. For a rejected or foreign key they are
// the defaults, status 0 and a delay of 0.25 s, so a refused value must leave nothing behind.
struct SettingCase {
  const char* key;
  const char* value;
  kits::SettingOutcome outcome;
  std::vector<int> statuses;
  double delay;
};

// An empty value is spelled out, since it would otherwise be invisible in the printed case.
void PrintTo(const SettingCase& c, std::ostream* os) {
  *os << c.key << " " << (*c.value ? c.value : "empty");
}

class BackendSetting : public ::testing::TestWithParam<SettingCase> {};

TEST_P(BackendSetting, IsReadFromTheScenarioKey) {
  const SettingCase& c = GetParam();
  BackendSettings settings;
  std::string error;
  EXPECT_EQ(kits::applyBackendSetting(settings, c.key, c.value, error), c.outcome);
  EXPECT_EQ(error.empty(), c.outcome != kits::SettingOutcome::Rejected) << error;
  EXPECT_EQ(settings.statuses, c.statuses);
  EXPECT_DOUBLE_EQ(settings.delay, c.delay);
}

using O = kits::SettingOutcome;
// Statuses are a list separated by spaces, and both an empty list and an unknown status are
// refused. A delay may not be negative.
INSTANTIATE_TEST_SUITE_P(
    Keys, BackendSetting,
    ::testing::Values(SettingCase{"backend.status", "3", O::Applied, {3}, 0.25},
                      SettingCase{"backend.status", "3 3 0", O::Applied, {3, 3, 0}, 0.25},
                      SettingCase{"backend.status", "8", O::Rejected, {0}, 0.25},
                      SettingCase{"backend.status", "", O::Rejected, {0}, 0.25},
                      SettingCase{"backend.status", "missing", O::Rejected, {0}, 0.25},
                      SettingCase{"backend.delay", "2.5", O::Applied, {0}, 2.5},
                      SettingCase{"backend.delay", "-1", O::Rejected, {0}, 0.25},
                      SettingCase{"ads.latency", "1", O::NotMine, {0}, 0.25}),
    game_test::PrintedName());

}  // namespace
