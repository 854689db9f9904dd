// A disk that fills up during play: the game plays on from memory, the trouble is said once (not
// once per refused write), every held-back value reaches the file once the disk takes writes
// again, and a run that ends while the disk is still full leaves a whole store behind.
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "engine/store/full_disk.h"
#include "engine/store/sqlite_store.h"
#include "engine/store/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using engine::Log;
using engine::SaveTrouble;
using engine::SqliteStore;
using engine::test_support::TempDir;

struct SpaceReturns {
  const char* name;
  // What the game does next, once the player has made room.
  std::function<void(engine::Store&)> next;
  int coinsAfter;
};

void PrintTo(const SpaceReturns& c, std::ostream* out) {
  *out << c.name;
}

class FullDiskTest : public ::testing::Test {
 protected:
  void SetUp() override {
    log_.setStderr(false);
    engine::full_disk::install();
  }
  void TearDown() override { engine::full_disk::setFull(false); }

  std::unique_ptr<SqliteStore> open() {
    auto opened = SqliteStore::open(file_, log_);
    EXPECT_NE(opened.store, nullptr) << opened.reason;
    return std::move(opened.store);
  }

  // A level finished and a truck bought while the disk had no room.
  void playWhileFull(engine::Store& store) {
    store.setInt("coins", 1000);
    engine::full_disk::setFull(true);
    store.setInt("coins", 1500);
    store.setString("UnlockCar2", "yes");
    store.setInt("unlocklevelmode1", 3);
    store.setInt("coins", 1400);
  }

  Log log_;
  TempDir dir_;
  fs::path file_ = dir_ / "prefs.sqlite";
};

class FullDiskRecovery : public FullDiskTest, public ::testing::WithParamInterface<SpaceReturns> {};

TEST_P(FullDiskRecovery, HeldBackValuesReachTheFileOnceThereIsRoom) {
  auto store = open();
  ASSERT_NE(store, nullptr);
  const int refusalsBefore = engine::full_disk::refusals();
  playWhileFull(*store);

  EXPECT_EQ(store->getInt("coins"), 1400) << "play goes on from memory";
  EXPECT_EQ(store->getString("UnlockCar2"), "yes");
  EXPECT_EQ(store->saveTrouble(), SaveTrouble::DiskFull);
  EXPECT_GE(engine::full_disk::refusals() - refusalsBefore, 4) << "every write is still tried";
  EXPECT_EQ(log_.countContaining("could not write"), 1u) << "a full disk is said once";

  engine::full_disk::setFull(false);
  GetParam().next(*store);
  EXPECT_EQ(store->saveTrouble(), SaveTrouble::None);
  EXPECT_EQ(log_.countContaining("takes writes again"), 1u);

  store.reset();
  store = open();
  ASSERT_NE(store, nullptr);
  EXPECT_EQ(store->getInt("coins"), GetParam().coinsAfter);
  EXPECT_EQ(store->getString("UnlockCar2"), "yes");
  EXPECT_EQ(store->getInt("unlocklevelmode1"), 3);
}

const SpaceReturns kSpaceReturns[] = {
    {"NextWrite", [](engine::Store& s) { s.setInt("timecounter", 0); }, 1400},
    {"RewritingAHeldBackKey", [](engine::Store& s) { s.setInt("coins", 1900); }, 1900},
    {"Save", [](engine::Store& s) { s.save(); }, 1400},
};

INSTANTIATE_TEST_SUITE_P(Room, FullDiskRecovery, ::testing::ValuesIn(kSpaceReturns),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FullDiskTest, ARunEndingWhileTheDiskIsFullLeavesAWholeStore) {
  auto store = open();
  ASSERT_NE(store, nullptr);
  playWhileFull(*store);
  store->save();
  EXPECT_EQ(store->saveTrouble(), SaveTrouble::DiskFull);
  store.reset();

  engine::full_disk::setFull(false);
  store = open();
  ASSERT_NE(store, nullptr) << "the store was damaged";
  EXPECT_EQ(store->getInt("coins"), 1000) << "the last value that reached the disk";
  EXPECT_FALSE(store->hasKey("UnlockCar2"));
  EXPECT_EQ(store->saveTrouble(), SaveTrouble::None);
}

}  // namespace
