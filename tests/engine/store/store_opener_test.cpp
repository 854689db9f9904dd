// Start-up with whatever the data folder holds: nothing yet, a damaged store file (moved aside
// with a time stamp, never deleted, a fresh store in its place), or a place that cannot hold a
// store at all (a memory store for the run). The game always gets a working store.
#include <chrono>
#include <filesystem>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "engine/store/sqlite_store.h"
#include "engine/store/store_opener.h"
#include "engine/store/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using engine::Log;
using engine::StoreOpener;
using engine::test_support::readFile;
using engine::test_support::TempDir;
using engine::test_support::writeFile;

// 2026-12-23 07:22:33 UTC
const auto kFixedTime = std::chrono::system_clock::time_point(std::chrono::seconds(1798010553));

std::vector<std::string> namesIn(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

class StoreOpenerTest : public ::testing::Test {
 protected:
  void SetUp() override { log_.setStderr(false); }

  std::unique_ptr<engine::Store> openAtFixedTime() {
    return StoreOpener(log_, [] { return kFixedTime; }).open(dataDir_);
  }

  Log log_;
  TempDir dir_;
  fs::path dataDir_ = dir_ / "data";
  fs::path file_ = dataDir_ / "prefs.sqlite";
};

TEST_F(StoreOpenerTest, MissingFoldersAreCreatedAndTheStoreKept) {
  dataDir_ = dir_ / "several" / "levels" / "deep";
  {
    auto store = engine::openStore(dataDir_, log_);
    ASSERT_NE(store, nullptr);
    store->setInt("level", 3);
  }
  EXPECT_TRUE(fs::is_regular_file(dataDir_ / "prefs.sqlite"));
  auto store = engine::openStore(dataDir_, log_);
  EXPECT_EQ(store->getInt("level"), 3);
  EXPECT_EQ(log_.countContaining("store:"), 0u);
}

TEST_F(StoreOpenerTest, DamagedFileIsMovedAsideWithItsCompanions) {
  fs::create_directories(dataDir_);
  const std::string garbage = std::string(4096, '\x5a') + "certainly not a database";
  writeFile(file_, garbage);
  writeFile(dataDir_ / "prefs.sqlite-wal", "old wal bytes");
  writeFile(dataDir_ / "prefs.sqlite-shm", "old shm bytes");

  auto store = openAtFixedTime();
  ASSERT_NE(store, nullptr);

  const fs::path aside = dataDir_ / "prefs.sqlite.corrupt-20261223-072233";
  ASSERT_TRUE(fs::is_regular_file(aside));
  EXPECT_TRUE(readFile(aside) == garbage) << "the damaged bytes were not kept as they were";
  EXPECT_EQ(readFile(dataDir_ / "prefs.sqlite.corrupt-20261223-072233-wal"), "old wal bytes");
  EXPECT_EQ(readFile(dataDir_ / "prefs.sqlite.corrupt-20261223-072233-shm"), "old shm bytes");
  EXPECT_EQ(log_.countContaining(aside.string()), 1u);

  // The fresh store is a real one: empty, and what is written into it lasts.
  EXPECT_TRUE(store->entries().empty());
  store->setString("truck", "blue");
  store.reset();
  store = openAtFixedTime();
  EXPECT_EQ(store->getString("truck"), "blue");
  EXPECT_EQ(log_.countContaining("moved it to"), 1u) << "the fresh store was moved aside too";
}

TEST_F(StoreOpenerTest, TimeStampComesFromTheRealClock) {
  fs::create_directories(dataDir_);
  writeFile(file_, std::string(2048, '#'));
  auto store = engine::openStore(dataDir_, log_);
  ASSERT_NE(store, nullptr);

  const std::regex asideName(R"(prefs\.sqlite\.corrupt-20\d{6}-\d{6})");
  std::vector<std::string> matches;
  for (const std::string& name : namesIn(dataDir_))
    if (std::regex_match(name, asideName)) matches.push_back(name);
  ASSERT_EQ(matches.size(), 1u);
  EXPECT_EQ(log_.countContaining((dataDir_ / matches[0]).string()), 1u);
}

TEST_F(StoreOpenerTest, SecondDamagedFileInTheSameSecondKeepsTheFirst) {
  fs::create_directories(dataDir_);
  writeFile(file_, std::string(2048, '1'));
  openAtFixedTime();
  writeFile(file_, std::string(2048, '2'));
  openAtFixedTime();

  EXPECT_EQ(readFile(dataDir_ / "prefs.sqlite.corrupt-20261223-072233"), std::string(2048, '1'));
  EXPECT_EQ(readFile(dataDir_ / "prefs.sqlite.corrupt-20261223-072233-2"), std::string(2048, '2'));
  EXPECT_EQ(log_.countContaining((dataDir_ / "prefs.sqlite.corrupt-20261223-072233-2").string()),
            1u);
}

TEST_F(StoreOpenerTest, DatabaseDamagedInsideFailsItsCheckAndIsMovedAside) {
  {
    fs::create_directories(dataDir_);
    auto opened = engine::SqliteStore::open(file_, log_);
    ASSERT_NE(opened.store, nullptr);
    for (int i = 0; i < 300; ++i)
      opened.store->setString("key " + std::to_string(i),
                              std::string(200, static_cast<char>('a' + i % 26)));
  }
  // A valid header over scrambled pages: only the integrity check can tell.
  std::string bytes = readFile(file_);
  ASSERT_GT(bytes.size(), 5u * 4096);
  for (std::size_t i = std::size_t{2} * 4096; i < std::size_t{5} * 4096; ++i)
    bytes[i] = static_cast<char>(i * 37);
  writeFile(file_, bytes);

  auto store = openAtFixedTime();
  ASSERT_NE(store, nullptr);
  EXPECT_TRUE(fs::exists(dataDir_ / "prefs.sqlite.corrupt-20261223-072233"));
  EXPECT_EQ(log_.countContaining("integrity check"), 1u);
  EXPECT_EQ(log_.countContaining("moved it to"), 1u);
  EXPECT_TRUE(store->entries().empty());
}

struct UnusablePlace {
  const char* name;
  // Makes the place inside the test folder and returns the data folder to use.
  std::function<fs::path(const fs::path& root)> make;
};

void PrintTo(const UnusablePlace& place, std::ostream* out) {
  *out << place.name;
}

class StoreOpenerFallback : public StoreOpenerTest,
                            public ::testing::WithParamInterface<UnusablePlace> {};

TEST_P(StoreOpenerFallback, RunGoesOnWithAMemoryStore) {
  const fs::path dataDir = GetParam().make(dir_.path());
  const auto before = namesIn(dir_.path());

  auto store = engine::openStore(dataDir, log_);
  ASSERT_NE(store, nullptr);
  store->setInt("coins", 40);
  EXPECT_EQ(store->getInt("coins"), 40);
  store->save();
  EXPECT_EQ(log_.countContaining("memory only"), 1u);
  EXPECT_EQ(log_.countContaining(dataDir.string()), 1u);

  // Memory only: a second start does not see it, and nothing was moved or made on disk.
  EXPECT_FALSE(engine::openStore(dataDir, log_)->hasKey("coins"));
  EXPECT_EQ(namesIn(dir_.path()), before);
  EXPECT_EQ(log_.countContaining("corrupt"), 0u);
}

// Tests run as root, which chmod does not stop, so unusable places are made of files that stand
// where folders must be.
const UnusablePlace kUnusablePlaces[] = {
    {"FolderUnderARegularFile",
     [](const fs::path& root) {
       writeFile(root / "afile", "x");
       return root / "afile" / "sub";
     }},
    {"RegularFileAsTheFolder",
     [](const fs::path& root) {
       writeFile(root / "afile", "x");
       return root / "afile";
     }},
    {"FolderWhereTheStoreFileGoes",
     [](const fs::path& root) {
       fs::create_directories(root / "data" / "prefs.sqlite");
       return root / "data";
     }},
};

INSTANTIATE_TEST_SUITE_P(Places, StoreOpenerFallback, ::testing::ValuesIn(kUnusablePlaces),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
