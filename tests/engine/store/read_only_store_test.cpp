// A saved game the player may read but not write (a read-only file, one they do not own, a folder
// they cannot write to): the game plays with the saved values, keeps changes in memory, and
// leaves the file exactly as it was.
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <filesystem>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "engine/store/other_player.h"
#include "engine/store/sqlite_store.h"
#include "engine/store/store_opener.h"
#include "engine/store/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using engine::Log;
using engine::test_support::asOtherPlayer;
using engine::test_support::readFile;
using engine::test_support::TempDir;

// The two flags are independent, and kReadOnlyCases runs all four combinations.
struct ReadOnlyCase {
  const char* name;
  bool folderWritable;
  // A previous run was killed, so its last writes still sit in the WAL beside the file.
  bool killedWithWritesInTheWal;
};

void PrintTo(const ReadOnlyCase& c, std::ostream* out) {
  *out << c.name;
}

// The store is destroyed on return, so this is a run that ended normally, unlike the one in
// writeProgressAndDie.
void writeProgress(const fs::path& file) {
  Log log;
  log.setStderr(false);
  auto opened = engine::SqliteStore::open(file, log);
  ASSERT_NE(opened.store, nullptr) << opened.reason;
  opened.store->setInt("coins", 2500);
  opened.store->setString("UnlockCar2", "yes");
  opened.store->setFloat("MusicVolume", 0.75f);
}

// Writes the same three values as writeProgress, so one expected answer serves every case, but in
// a child process that dies with its store still open.
void writeProgressAndDie(const fs::path& file) {
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    Log log;
    log.setStderr(false);
    auto opened = engine::SqliteStore::open(file, log);
    if (!opened.store) _exit(3);
    opened.store->setInt("coins", 2500);
    opened.store->setString("UnlockCar2", "yes");
    opened.store->setFloat("MusicVolume", 0.75f);
    // SIGKILL cannot be caught, so no destructor runs and SQLite gets no chance to fold the WAL
    // into the main file.
    raise(SIGKILL);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status)) << status;
  // Without a WAL left behind, the killed cases would test nothing beyond the ordinary ones.
  ASSERT_TRUE(fs::exists(file.string() + "-wal"));
}

std::vector<std::string> filesIn(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  // A directory iterator gives names in no set order, so they are sorted to make the list
  // repeatable.
  std::sort(names.begin(), names.end());
  return names;
}

class ReadOnlyStore : public ::testing::TestWithParam<ReadOnlyCase> {
 protected:
  void SetUp() override {
    // The other player must be able to pass through this folder to reach the data folder inside
    // it.
    fs::permissions(dir_.path(), fs::perms(0755));
    fs::create_directories(dataDir_);
    if (GetParam().killedWithWritesInTheWal)
      writeProgressAndDie(file_);
    else
      writeProgress(file_);
    // This covers whatever lies beside the database too, so a leftover WAL becomes read-only along
    // with the main file.
    for (const auto& name : filesIn(dataDir_))
      fs::permissions(dataDir_ / name, fs::perms(0444));
    // Mode 0555 still lets the folder be listed and entered, but no file can be created in it,
    // including the side files SQLite may want.
    if (!GetParam().folderWritable) fs::permissions(dataDir_, fs::perms(0555));
  }
  // Runs before dir_ is destroyed, because a folder without write permission cannot be emptied by
  // an ordinary user.
  void TearDown() override { fs::permissions(dataDir_, fs::perms(0755)); }

  TempDir dir_;
  fs::path dataDir_ = dir_ / "data";
  fs::path file_ = dataDir_ / "prefs.sqlite";
};

TEST_P(ReadOnlyStore, SavedGameIsPlayedFromAndChangesStayInMemory) {
  const std::string bytesBefore = readFile(file_);
  const auto namesBefore = filesIn(dataDir_);

  // The body runs in a forked child, so the parent sees nothing of its log or stores except the
  // returned text.
  std::string answer = asOtherPlayer([&] {
    Log log;
    log.setStderr(false);
    auto store = engine::openStore(dataDir_, log);
    std::string seen = fmt::format("coins {} car2 {} music {}", store->getInt("coins"),
                                   store->getString("UnlockCar2"), store->getFloat("MusicVolume"));
    store->setInt("coins", 3000);
    store->save();
    seen += fmt::format(" | after a purchase {}", store->getInt("coins"));
    // Opened while the first store is still alive and holding 3000. Reading 2500 here shows that
    // the purchase stayed in that store's memory.
    auto again = engine::openStore(dataDir_, log);
    seen += fmt::format(" | next run {}", again->getInt("coins"));
    seen +=
        fmt::format(" | trouble {}, said {} times", engine::saveTroubleName(store->saveTrouble()),
                    log.countContaining("can be read but not written"));
    return seen;
  });

  // Two openings share one log and each reports the trouble once, which gives 2; the refused
  // setInt and save add no further message.
  EXPECT_EQ(answer,
            "coins 2500 car2 yes music 0.75 | after a purchase 3000 | next run 2500 | "
            "trouble read-only, said 2 times");
  // Compared inside EXPECT_TRUE so that a failure does not print the whole binary file.
  EXPECT_TRUE(readFile(file_) == bytesBefore) << "the saved game was changed";
  for (const auto& name : namesBefore)
    EXPECT_TRUE(fs::exists(dataDir_ / name)) << name << " was moved or removed";
}

const ReadOnlyCase kReadOnlyCases[] = {
    {"FileReadOnly", true, false},
    {"FileAndFolderReadOnly", false, false},
    {"KilledRunLeftItsWal", true, true},
    {"KilledRunLeftItsWalInAReadOnlyFolder", false, true},
};

INSTANTIATE_TEST_SUITE_P(Places, ReadOnlyStore, ::testing::ValuesIn(kReadOnlyCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
