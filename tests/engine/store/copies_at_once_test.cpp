// Two copies of the game started together on the same data folder: both must get the store
// (waiting for each other where they must), and every value either of them writes must last.
// A copy that cannot get the store in good time says so, through the store's trouble.
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "engine/store/held_store_file.h"
#include "engine/store/store_opener.h"
#include "engine/store/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using engine::Log;
using engine::test_support::readFile;
using engine::test_support::TempDir;

constexpr int kCopies = 6;
constexpr int kRounds = 12;

// Starts COPIES children that wait on one pipe, so they all open the store at the same moment;
// each writes its own key and exits 0 when its store kept it on disk (a second start sees it).
std::vector<pid_t> startCopies(const fs::path& dataDir, int copies) {
  int gate[2];
  if (pipe(gate) != 0) return {};
  std::vector<pid_t> children;
  for (int i = 0; i < copies; ++i) {
    pid_t child = fork();
    if (child == 0) {
      close(gate[1]);
      char go;
      if (read(gate[0], &go, 1) < 0) _exit(7);
      Log log;
      log.setStderr(false);
      auto store = engine::openStore(dataDir, log);
      store->setInt("copy " + std::to_string(i), i + 1);
      _exit(log.contains("memory only") ? 1 : 0);
    }
    children.push_back(child);
  }
  close(gate[0]);
  close(gate[1]);  // every child's read returns now
  return children;
}

TEST(CopiesAtOnce, EveryCopyStartedTogetherKeepsItsWrites) {
  for (int round = 0; round < kRounds; ++round) {
    TempDir dir;
    const fs::path dataDir = dir / "data";
    int inMemory = 0;
    for (pid_t child : startCopies(dataDir, kCopies)) {
      int status = 0;
      ASSERT_EQ(waitpid(child, &status, 0), child);
      ASSERT_TRUE(WIFEXITED(status)) << status;
      if (WEXITSTATUS(status) != 0) ++inMemory;
    }
    EXPECT_EQ(inMemory, 0) << "round " << round << ": copies fell back to memory";

    Log log;
    log.setStderr(false);
    auto store = engine::openStore(dataDir, log);
    for (int i = 0; i < kCopies; ++i)
      EXPECT_EQ(store->getInt("copy " + std::to_string(i)), i + 1) << "round " << round;
    if (HasFailure()) return;
  }
}

class StoreHeldByAnotherCopy : public ::testing::Test {
 protected:
  void SetUp() override {
    log_.setStderr(false);
    auto first = engine::openStore(dataDir_, log_);
    first->setInt("coins", 1200);
  }

  Log log_;
  TempDir dir_;
  fs::path dataDir_ = dir_ / "data";
  fs::path file_ = dataDir_ / "prefs.sqlite";
};

TEST_F(StoreHeldByAnotherCopy, IsWaitedForWhileItFinishes) {
  engine::HeldStoreFile holder(file_);
  ASSERT_TRUE(holder.held());
  std::thread finisher([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    holder.letGo();
  });
  engine::StoreOpener opener(log_);
  auto store = opener.open(dataDir_);
  finisher.join();

  EXPECT_EQ(store->saveTrouble(), engine::SaveTrouble::None);
  EXPECT_EQ(store->getInt("coins"), 1200);
  store->setInt("coins", 700);
  store.reset();
  EXPECT_EQ(engine::openStore(dataDir_, log_)->getInt("coins"), 700);
  EXPECT_EQ(log_.countContaining("store:"), 0u);
}

TEST_F(StoreHeldByAnotherCopy, ThatNeverLetsGoLeavesThisCopyInMemoryAndSaysWhy) {
  const std::string bytesBefore = readFile(file_);
  engine::HeldStoreFile holder(file_);
  ASSERT_TRUE(holder.held());
  engine::StoreOpener opener(log_);
  opener.setPatience(std::chrono::milliseconds(300));
  auto store = opener.open(dataDir_);

  EXPECT_EQ(store->saveTrouble(), engine::SaveTrouble::InUse);
  EXPECT_EQ(log_.countContaining("in use by another copy of the game"), 1u);
  store->setInt("coins", 5);
  EXPECT_EQ(store->getInt("coins"), 5) << "the run must still play";
  holder.letGo();
  EXPECT_FALSE(fs::exists(dataDir_ / "prefs.sqlite.corrupt")) << "a busy file is not damaged";
  EXPECT_EQ(log_.countContaining("moved it to"), 0u);
  auto reopened = engine::openStore(dataDir_, log_);
  EXPECT_EQ(reopened->getInt("coins"), 1200);
  EXPECT_EQ(reopened->entries().size(), 1u) << "the other copy left something behind";
}

}  // namespace
