// The level checker on the fixture scene tests/fixtures/levels/faulty.json: one level that is
// sound and one level for each fault the checker knows, each named after its fault.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "game/game_runtime.h"
#include "game/level/level_check.h"
#include "game/support/param_name.h"

namespace game_test {
namespace {

// Pairs a level of the fixture scene with a fragment of the message expected for it; the fragment
// is searched for, so the wording around it may vary.
struct Fault {
  const char* level;
  const char* says;  // empty: the level has no fault
};
void PrintTo(const Fault& f, std::ostream* os) {
  *os << f.level;
}

// A stand-in for the font that draws every letter half as wide as it is tall.
game::LevelCheck::TextMetrics plainMetrics() {
  // Width grows with the number of bytes: four ASCII letters at size 20 measure 40, and the second
  // function gives 24 for that size. Fixed figures keep the panel check independent of a real
  // font.
  return {[](std::string_view text, float size) { return 0.5f * size * text.size(); },
          [](float size) { return 1.2f * size; }};
}

// Returns plain strings, which outlive the runtime built here. The checks are EXPECT because
// ASSERT needs a void function; if the scene cannot be built the list is empty, and each row that
// expects a fault then fails.
std::vector<std::string> faultsOfFixture() {
  game::RuntimeOptions options;
  options.memoryStore = true;
  options.logToStderr = false;
  options.sceneDir = std::string(RIGWAY_TEST_DIR) + "/fixtures/levels";
  game::GameRuntime runtime(options);
  std::string error;
  EXPECT_TRUE(runtime.init(error)) << error;
  auto scene = runtime.catalogue().build(runtime.world(), 0, error);
  EXPECT_TRUE(scene) << error;
  if (!scene) return {};
  auto faults = game::LevelCheck(plainMetrics()).check(*scene);
  // The scene goes back to the world while the runtime still exists, and only after the checker
  // has read it.
  runtime.world().discardScene(std::move(scene));
  return faults;
}

class LevelCheckFaults : public ::testing::TestWithParam<Fault> {
 protected:
  // Runs once before the suite's first row, so all rows share one build of the scene; that is why
  // the list is static.
  static void SetUpTestSuite() { faults_ = faultsOfFixture(); }
  static std::vector<std::string> of(const std::string& level) {
    std::vector<std::string> out;
    for (const auto& f : faults_)
      if (f.rfind(level + ": ", 0) == 0) out.push_back(f);
    return out;
  }
  static std::vector<std::string> faults_;
};
std::vector<std::string> LevelCheckFaults::faults_;

TEST_P(LevelCheckFaults, NamesTheLevelAndWhatIsWrong) {
  const Fault& f = GetParam();
  auto mine = of(f.level);
  if (std::string(f.says).empty()) {
    // The message is evaluated only when the check fails, so front() is never called on an empty
    // list.
    EXPECT_TRUE(mine.empty()) << mine.front();
    return;
  }
  ASSERT_FALSE(mine.empty()) << f.level << " has no fault";
  // Only the level's first fault is compared; further ones do not fail the row.
  EXPECT_NE(mine.front().find(f.says), std::string::npos) << mine.front();
}

INSTANTIATE_TEST_SUITE_P(
    Fixture, LevelCheckFaults,
    ::testing::Values(Fault{"Good", ""},
                      Fault{"StartInWater", "the start point stands in the water"},
                      Fault{"StartOffRoad", "the start point is not on the road"},
                      Fault{"MissesCheckpoint", "the route does not pass through the checkpoint"},
                      Fault{"ShortOfFinish", "the route does not reach the finish"},
                      Fault{"Blocked", "Barrier stands across it"},
                      Fault{"UnderWater", "a route point lies under water"},
                      Fault{"NoRoad", "no road under it"},
                      Fault{"FinishFirst", "the route reaches the finish before the checkpoint"},
                      Fault{"LongInstruction", "the instruction does not fit its panel"}),
    PrintedName{});

}  // namespace
}  // namespace game_test
