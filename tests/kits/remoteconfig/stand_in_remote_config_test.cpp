#include <gtest/gtest.h>

#include "engine/store/temp_dir.h"
#include "game/support/param_name.h"
#include "kits/remoteconfig/memory_pressure.h"
#include "kits/remoteconfig/stand_in_remote_config.h"
#include "kits/support/kit_world.h"

namespace {

using engine::test_support::TempDir;
using engine::test_support::writeFile;
using kits::RemoteConfigSettings;
using kits::StandInRemoteConfig;

class RemoteConfigKit : public kits_test::KitWorld {
 protected:
  // The file holds a text, a number and a boolean, so that reading each kind back can be checked.
  // A test that needs other values overwrites it before the fetch.
  RemoteConfigKit() {
    writeFile(source, R"({"RemoteRecBanner": "Yes", "LevelCompleteAdCount": 3, "Flag": true})");
  }

  // Every call names the same published file and cache folder, which is what lets a second kit in
  // one test find what the first one kept.
  RemoteConfigSettings settings(double delay = 1.0) {
    RemoteConfigSettings s;
    s.sourceFile = source;
    s.cacheDir = data.path();
    s.fetchDelay = delay;
    return s;
  }
  // The world owns the kit from here on; the reference is taken before the move and is only
  // borrowed.
  StandInRemoteConfig& kit(RemoteConfigSettings s) {
    auto owned = std::make_unique<StandInRemoteConfig>(std::move(s));
    StandInRemoteConfig& k = *owned;
    world.addService<kits::RemoteConfig>(std::move(owned));
    return k;
  }
  // A later run of the game: a new kit on the same data folder.
  StandInRemoteConfig& nextRun(RemoteConfigSettings s) { return kit(std::move(s)); }

  TempDir files;
  TempDir data;
  // Built from the folder declared above it. Members are initialised in order of declaration, so
  // the folder has to stay first.
  std::filesystem::path source = files / "published.json";
};

TEST_F(RemoteConfigKit, TheFetchedValuesArriveAfterTheDelayAndTheListenersHearOfIt) {
  auto& config = kit(settings(2.0));
  config.setDefaults({{"RemoteRecBanner", "No"}});
  int heard = 0;
  config.addLoadedListener([&] { ++heard; });
  EXPECT_EQ(config.getString("RemoteRecBanner"), "No") << "the app's default until the load";
  double took = timeUntil([&] { return config.loaded(); });
  EXPECT_NEAR(took, 2.0, kFrame + 1e-9);
  EXPECT_EQ(heard, 1);
  EXPECT_EQ(config.getString("RemoteRecBanner"), "Yes");
  EXPECT_EQ(config.getInt64("LevelCompleteAdCount"), 3);
  // A JSON boolean can be read as text and gives "true".
  EXPECT_EQ(config.getString("Flag"), "true");
  // Five more seconds would be enough for another fetch at the two-second delay, so a repeated one
  // would raise the count.
  run(5);
  EXPECT_EQ(heard, 1) << "one fetch per run";
}

TEST_F(RemoteConfigKit, AListenerAddedAfterTheLoadIsCalledDuringTheAdd) {
  auto& config = kit(settings(0.5));
  run(1);
  ASSERT_TRUE(config.loaded());
  int heard = 0;
  config.addLoadedListener([&] { ++heard; });
  // No frame runs between the add and this check, so the call has to happen inside the add.
  EXPECT_EQ(heard, 1);
}

TEST_F(RemoteConfigKit, ARemovedListenerIsNotCalled) {
  auto& config = kit(settings(0.5));
  int heard = 0;
  auto id = config.addLoadedListener([&] { ++heard; });
  config.removeLoadedListener(id);
  run(1);
  EXPECT_EQ(heard, 0);
}

TEST_F(RemoteConfigKit, ReadsFallBackToTheAppDefaultsThenToTheKitsOwn) {
  // This replaces the file from the constructor, so LevelCompleteAdCount is no longer published
  // and its app default of 1 applies. Count is published but is not a number, which gives 0. Big
  // is 2^53 + 1, the first whole number a double cannot hold: read through a double it would come
  // back as 9007199254740992.
  writeFile(source, R"({"Count": "12x", "Big": "9007199254740993"})");
  auto& config = kit(settings(0));
  config.setDefaults({{"Switch", "No"}, {"LevelCompleteAdCount", "1"}});
  run(0.1);
  EXPECT_EQ(config.getString("Switch"), "No");
  EXPECT_EQ(config.getInt64("LevelCompleteAdCount"), 1);
  EXPECT_EQ(config.getString("Nothing"), "");
  EXPECT_EQ(config.getInt64("Nothing"), 0);
  EXPECT_EQ(config.getInt64("Count"), 0) << "not a whole number";
  EXPECT_EQ(config.getInt64("Big"), 9007199254740993LL) << "read as 64 bits";
}

TEST_F(RemoteConfigKit, ValuesSetOnTopOfThePublishedOnesWin) {
  auto s = settings(0);
  s.overrides["RemoteRecBanner"] = "yes";
  // This key is not in the published file at all; a value set on top is readable all the same.
  s.overrides["RemoteInterstital"] = "Yes";
  auto& config = kit(s);
  run(0.1);
  EXPECT_EQ(config.getString("RemoteRecBanner"), "yes");
  EXPECT_EQ(config.getString("RemoteInterstital"), "Yes");
}

TEST_F(RemoteConfigKit, AFailedFetchActivatesTheValuesKeptByTheLastGoodOne) {
  kit(settings(0));
  run(0.1);
  // The published value changes after the first run has kept "Yes", so a "Yes" in the second run
  // can only come from the cache.
  writeFile(source, R"({"RemoteRecBanner": "No"})");
  auto s = settings(0.5);
  s.failFetch = true;
  auto& second = nextRun(s);
  int heard = 0;
  second.addLoadedListener([&] { ++heard; });
  run(1);
  EXPECT_TRUE(second.loaded());
  EXPECT_EQ(heard, 1);
  EXPECT_EQ(second.getString("RemoteRecBanner"), "Yes") << "the kept values, not the new ones";
  EXPECT_TRUE(log.contains("the cached values are active"));
}

TEST_F(RemoteConfigKit, OfflineWithNothingKeptItNeverLoads) {
  device->forceNetwork(false);
  auto& config = kit(settings(0.5));
  int heard = 0;
  config.addLoadedListener([&] { ++heard; });
  // Thirty seconds is far beyond the 0.5 s delay, which leaves ample room for a late load to show
  // itself.
  run(30);
  EXPECT_FALSE(config.loaded());
  EXPECT_EQ(heard, 0);
  EXPECT_TRUE(log.contains("nothing is cached: the configuration is not loaded"));
}

TEST_F(RemoteConfigKit, AnUnreadablePublishedFileCountsAsAFailedFetch) {
  // The file exists but does not parse. With no cache from an earlier run, nothing is left to
  // activate.
  writeFile(source, "{ not json");
  auto& config = kit(settings(0));
  run(1);
  EXPECT_FALSE(config.loaded());
  EXPECT_TRUE(log.contains("published values"));
}

// The parameter is the whole content of the cache file.
class DamagedCache : public RemoteConfigKit, public ::testing::WithParamInterface<std::string> {};

TEST_P(DamagedCache, IsIgnoredWithALogLine) {
  writeFile(data / kits::RemoteConfigCache::kFileName, GetParam());
  auto s = settings(0);
  // The forced failure makes the kit turn to its cache, where the damaged content is waiting.
  s.failFetch = true;
  auto& config = kit(s);
  run(1);
  EXPECT_FALSE(config.loaded());
  EXPECT_TRUE(log.contains("ignoring the damaged cache"));
}

// In order: an empty file, an object cut off in the middle, an array where an object is needed,
// bytes that are not JSON, and a nested object where a plain value is needed.
INSTANTIATE_TEST_SUITE_P(Files, DamagedCache,
                         ::testing::Values("", "{\"RemoteRecBanner\": ", "[1, 2]", "\x01\xff",
                                           "{\"RemoteRecBanner\": {\"nested\": 1}}"));

TEST_F(RemoteConfigKit, ARestartForgetsTheActiveValuesButNotTheCache) {
  auto& config = kit(settings(0.2));
  run(0.5);
  ASSERT_TRUE(config.loaded());
  config.restart();
  EXPECT_FALSE(config.loaded());
  // With the network off, the fetch after the restart fails, so the values can only come from what
  // the first fetch kept.
  device->forceNetwork(false);
  run(0.5);
  EXPECT_TRUE(config.loaded()) << "the next start fetches again and falls back to the cache";
  EXPECT_EQ(config.getString("RemoteRecBanner"), "Yes");
}

TEST_F(RemoteConfigKit, MemoryPressureIsZeroUnlessMeasuredOrForced) {
  auto& config = kit(settings());
  EXPECT_EQ(config.memoryPressure(), 0);
  config.setMemoryPressure(2);
  EXPECT_EQ(config.memoryPressure(), 2);
  std::string error;
  EXPECT_EQ(config.applySetting("remote.memory", "1", error), kits::SettingOutcome::Applied);
  // The setting replaces the 2 forced above, so the most recent value counts whichever way it was
  // given.
  EXPECT_EQ(config.memoryPressure(), 1);
}

struct MemoryCase {
  uint64_t total, available;
  int pressure;
};
void PrintTo(const MemoryCase& c, std::ostream* os) {
  *os << c.available << " of " << c.total;
}
class MemoryPressure : public ::testing::TestWithParam<MemoryCase> {};

TEST_P(MemoryPressure, FollowsTheShareOfAvailableMemory) {
  const MemoryCase& c = GetParam();
  TempDir dir;
  // The layout is that of Linux's /proc/meminfo. The tiny MemFree figure is there to mislead: a
  // reader that took it for the available memory would report level 2 in every case.
  writeFile(dir / "meminfo",
            "MemTotal:       " + std::to_string(c.total) +
                " kB\nMemFree:   12 kB\nMemAvailable:   " + std::to_string(c.available) + " kB\n");
  auto info = kits::readMemoryInfo(dir / "meminfo");
  ASSERT_TRUE(info);
  EXPECT_EQ(kits::memoryPressureOf(*info), c.pressure);
}

// The cases sit on both sides of two limits, 15 and 5 percent. Of 1000000 kB, 150000 is exactly 15
// percent and still gives 0, while 149999 gives 1; 50000 is exactly 5 percent and still gives 1,
// while 49999 gives 2.
INSTANTIATE_TEST_SUITE_P(
    Shares, MemoryPressure,
    ::testing::Values(MemoryCase{1000000, 800000, 0}, MemoryCase{1000000, 150000, 0},
                      MemoryCase{1000000, 149999, 1}, MemoryCase{1000000, 50000, 1},
                      MemoryCase{1000000, 49999, 2}, MemoryCase{1000000, 0, 2}),
    game_test::PrintedName());

// A file with a total but no available figure is treated like a file that does not exist: there is
// no partial result.
TEST(MemoryInfo, AFileWithoutTheFiguresGivesNothing) {
  TempDir dir;
  writeFile(dir / "meminfo", "MemTotal: 100 kB\n");
  EXPECT_FALSE(kits::readMemoryInfo(dir / "meminfo"));
  EXPECT_FALSE(kits::readMemoryInfo(dir / "absent"));
}

struct KeyCase {
  const char* key;
  const char* value;
  kits::SettingOutcome outcome;
};
void PrintTo(const KeyCase& c, std::ostream* os) {
  *os << c.key << " " << (*c.value ? c.value : "empty");
}
class RemoteConfigKey : public ::testing::TestWithParam<KeyCase> {};

TEST_P(RemoteConfigKey, IsReadFromTheScenarioKey) {
  const KeyCase& c = GetParam();
  RemoteConfigSettings s;
  std::string error;
  EXPECT_EQ(kits::applyRemoteConfigSetting(s, c.key, c.value, error), c.outcome);
  EXPECT_EQ(error.empty(), c.outcome != kits::SettingOutcome::Rejected);
}

using O = kits::SettingOutcome;
// The names delay, fail and memory are the kit's own switches and their values are checked.
// Another name after the prefix is a configuration value and may be empty, but the prefix with no
// name is refused. Memory pressure stops at 2.
INSTANTIATE_TEST_SUITE_P(Keys, RemoteConfigKey,
                         ::testing::Values(KeyCase{"remote.RemoteRecBanner", "Yes", O::Applied},
                                           KeyCase{"remote.RemoteRecBanner", "", O::Applied},
                                           KeyCase{"remote.delay", "3", O::Applied},
                                           KeyCase{"remote.delay", "soon", O::Rejected},
                                           KeyCase{"remote.fail", "true", O::Applied},
                                           KeyCase{"remote.fail", "maybe", O::Rejected},
                                           KeyCase{"remote.memory", "2", O::Applied},
                                           KeyCase{"remote.memory", "3", O::Rejected},
                                           KeyCase{"remote.", "x", O::Rejected},
                                           KeyCase{"backend.delay", "1", O::NotMine}),
                         game_test::PrintedName());

TEST(RemoteConfigKeyValues, LandInTheSettings) {
  RemoteConfigSettings s;
  std::string error;
  kits::applyRemoteConfigSetting(s, "remote.RemoteRecBanner", "Yes", error);
  kits::applyRemoteConfigSetting(s, "remote.delay", "3", error);
  // The switch takes "yes" as well as the "true" used in the cases above.
  kits::applyRemoteConfigSetting(s, "remote.fail", "yes", error);
  // The override is stored under the name without its "remote." prefix, the same name the game
  // reads it by.
  EXPECT_EQ(s.overrides.at("RemoteRecBanner"), "Yes");
  EXPECT_DOUBLE_EQ(s.fetchDelay, 3);
  EXPECT_TRUE(s.failFetch);
}

}  // namespace
