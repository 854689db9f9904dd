// What the SQLite store adds to the rules every store keeps: writes that survive the process
// being killed, save() putting them into the main file, and telling a damaged file from one that
// merely cannot be used, without ever touching either.
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "engine/store/sqlite_store.h"
#include "engine/store/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using engine::Log;
using engine::SqliteStore;
using engine::test_support::readFile;
using engine::test_support::TempDir;
using engine::test_support::writeFile;

// Works on a database by hand, the way some other program might have left one.
void runSql(const fs::path& file, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  char* message = nullptr;
  int rc = sqlite3_exec(db, sql, nullptr, nullptr, &message);
  std::string text = message ? message : "";
  sqlite3_free(message);
  sqlite3_close(db);
  ASSERT_EQ(rc, SQLITE_OK) << text;
}

class SqliteStoreTest : public ::testing::Test {
 protected:
  void SetUp() override { log_.setStderr(false); }

  std::unique_ptr<SqliteStore> open(const fs::path& file) {
    auto opened = SqliteStore::open(file, log_);
    EXPECT_NE(opened.store, nullptr) << opened.reason;
    return std::move(opened.store);
  }

  Log log_;
  TempDir dir_;
  fs::path file_ = dir_ / "prefs.sqlite";
};

TEST_F(SqliteStoreTest, KilledProcessLosesNothingItWrote) {
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // Only async-safe exits from here on: the child must never return into the test runner.
    Log childLog;
    childLog.setStderr(false);
    auto opened = SqliteStore::open(file_, childLog);
    if (!opened.store) _exit(3);
    opened.store->setInt("level", 7);
    opened.store->setFloat("volume", 0.25f);
    opened.store->setString("truck name", "Old Blue");
    opened.store->setInt("coins", 10);
    opened.store->setInt("coins", 250);
    raise(SIGKILL);
    _exit(4);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
      << "child ended otherwise, status " << status;
  // The writes must still sit in the WAL: had anything checkpointed them, this would not be
  // the case a crash leaves behind.
  ASSERT_TRUE(fs::exists(dir_ / "prefs.sqlite-wal"));
  EXPECT_GT(fs::file_size(dir_ / "prefs.sqlite-wal"), 0u);

  auto store = open(file_);
  ASSERT_NE(store, nullptr);
  EXPECT_EQ(store->getInt("level"), 7);
  EXPECT_EQ(store->getFloat("volume"), 0.25f);
  EXPECT_EQ(store->getString("truck name"), "Old Blue");
  EXPECT_EQ(store->getInt("coins"), 250);
  EXPECT_EQ(store->entries().size(), 4u);
}

TEST_F(SqliteStoreTest, SaveCarriesWritesIntoTheMainFile) {
  auto store = open(file_);
  ASSERT_NE(store, nullptr);
  store->setInt("level", 12);
  store->setString("garage", "red");

  // The main file copied alone, without its WAL, is what a power cut could leave.
  auto mainFileAlone = [&](const std::string& name) {
    fs::create_directory(dir_ / name);
    fs::copy_file(file_, dir_ / name / "prefs.sqlite");
    return open(dir_ / name / "prefs.sqlite");
  };
  auto before = mainFileAlone("before");
  ASSERT_NE(before, nullptr);
  ASSERT_FALSE(before->hasKey("level")) << "the writes reached the main file without save()";

  store->save();
  auto after = mainFileAlone("after");
  ASSERT_NE(after, nullptr);
  EXPECT_EQ(after->getInt("level"), 12);
  EXPECT_EQ(after->getString("garage"), "red");
  EXPECT_EQ(log_.countContaining("store:"), 0u);
}

struct OpenCase {
  const char* name;
  const char* file;  // inside the test's folder
  std::function<void(const fs::path& file)> prepare;
  SqliteStore::OpenError expected;
};

void PrintTo(const OpenCase& c, std::ostream* out) {
  *out << c.name;
}

class SqliteStoreOpen : public SqliteStoreTest, public ::testing::WithParamInterface<OpenCase> {};

TEST_P(SqliteStoreOpen, SaysWhyAFileCannotBeUsedAndLeavesItAsItWas) {
  const fs::path file = dir_ / GetParam().file;
  GetParam().prepare(file);
  std::string bytesBefore = fs::is_regular_file(file) ? readFile(file) : "";
  auto opened = SqliteStore::open(file, log_);
  EXPECT_EQ(opened.error, GetParam().expected) << opened.reason;
  EXPECT_EQ(opened.store == nullptr, GetParam().expected != SqliteStore::OpenError::None);
  if (GetParam().expected != SqliteStore::OpenError::None) {
    EXPECT_FALSE(opened.reason.empty());
    if (fs::is_regular_file(file)) {
      EXPECT_TRUE(readFile(file) == bytesBefore) << "the file was changed";
    }
  }
}

const OpenCase kOpenCases[] = {
    {"NoFileYet", "prefs.sqlite", [](const fs::path&) {}, SqliteStore::OpenError::None},
    // A crash while the very first store was being created can leave this behind.
    {"EmptyFile", "prefs.sqlite", [](const fs::path& f) { writeFile(f, ""); },
     SqliteStore::OpenError::None},
    {"GarbageBytes", "prefs.sqlite",
     [](const fs::path& f) { writeFile(f, std::string(8192, 'g') + "not a database"); },
     SqliteStore::OpenError::Corrupt},
    {"ForeignDatabase", "prefs.sqlite",
     [](const fs::path& f) { runSql(f, "CREATE TABLE prefs (name TEXT, colour TEXT)"); },
     SqliteStore::OpenError::Corrupt},
    {"FolderInItsPlace", "prefs.sqlite", [](const fs::path& f) { fs::create_directory(f); },
     SqliteStore::OpenError::Unavailable},
    {"FolderMissing", "no/such/folder/prefs.sqlite", [](const fs::path&) {},
     SqliteStore::OpenError::Unavailable},
};

INSTANTIATE_TEST_SUITE_P(Files, SqliteStoreOpen, ::testing::ValuesIn(kOpenCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SqliteStoreTest, RowOfAnUnknownTypeIsSkippedButKept) {
  {
    auto store = open(file_);
    ASSERT_NE(store, nullptr);
    store->setInt("known", 1);
  }
  runSql(file_, "INSERT INTO prefs (key, type, int_value) VALUES ('from a newer game', 9, 5)");

  auto store = open(file_);
  ASSERT_NE(store, nullptr);
  EXPECT_FALSE(store->hasKey("from a newer game"));
  EXPECT_EQ(store->getInt("known"), 1);
  EXPECT_EQ(log_.countContaining("from a newer game"), 1u);

  store->setInt("known", 2);
  store.reset();
  store = open(file_);
  ASSERT_NE(store, nullptr);
  EXPECT_EQ(store->getInt("known"), 2);
  EXPECT_EQ(log_.countContaining("from a newer game"), 2u) << "the row was lost on writing";
}

// A store that passed through another program's hands holds values the game could never have
// written. Each is refused (the key reads as absent, the log names it) rather than bent into
// something the game did not write; the values the game can read still load.
struct ForeignRow {
  const char* name;
  const char* values;  // type, int_value, real_value, text_value, as SQL
  bool loads;
  const char* reads;  // the value as a listing shows it, when it loads
};

void PrintTo(const ForeignRow& row, std::ostream* out) {
  *out << row.name;
}

class SqliteStoreForeignRow : public SqliteStoreTest,
                              public ::testing::WithParamInterface<ForeignRow> {};

TEST_P(SqliteStoreForeignRow, LoadsOnlyWhatTheGameCouldHaveWritten) {
  {
    auto store = open(file_);
    ASSERT_NE(store, nullptr);
    store->setInt("neighbour", 1);
  }
  runSql(file_, (std::string("INSERT INTO prefs (key, type, int_value, real_value, text_value) "
                             "VALUES ('coins', ") +
                 GetParam().values + ")")
                    .c_str());

  auto store = open(file_);
  ASSERT_NE(store, nullptr);
  EXPECT_EQ(store->getInt("neighbour"), 1);
  ASSERT_EQ(store->hasKey("coins"), GetParam().loads);
  if (GetParam().loads) {
    EXPECT_EQ(store->entries().front().value, GetParam().reads);
    EXPECT_EQ(log_.countContaining("coins"), 0u);
  } else {
    EXPECT_EQ(store->getInt("coins", -1), -1);
    EXPECT_EQ(log_.countContaining("holds coins"), 1u);
  }
}

const ForeignRow kForeignRows[] = {
    {"IntegerBeyondThirtyTwoBits", "0, 99999999999, NULL, NULL", false, ""},
    {"IntegerBelowThirtyTwoBits", "0, -99999999999, NULL, NULL", false, ""},
    {"LargestInteger", "0, 2147483647, NULL, NULL", true, "2147483647"},
    {"SmallestInteger", "0, -2147483648, NULL, NULL", true, "-2147483648"},
    {"TextInAnIntegerColumn", "0, 'lots', NULL, NULL", false, ""},
    {"NumberAsTextInAnIntegerColumn", "0, '250', NULL, NULL", true, "250"},
    {"FractionInAnIntegerColumn", "0, 2.5, NULL, NULL", false, ""},
    {"NothingInAnIntegerColumn", "0, NULL, NULL, NULL", false, ""},
    {"FloatBeyondItsRange", "1, NULL, 1e300, NULL", false, ""},
    {"TextInAFloatColumn", "1, NULL, 'half', NULL", false, ""},
    {"LargestFloat", "1, NULL, 3.4028234663852886e38, NULL", true, "3.4028235e+38"},
    {"NothingInATextColumn", "2, NULL, NULL, NULL", false, ""},
    {"TypeAsText", "'int', 5, NULL, NULL", false, ""},
    {"TypeBeyondThirtyTwoBits", "4294967296, 5, NULL, NULL", false, ""},
};

INSTANTIATE_TEST_SUITE_P(Rows, SqliteStoreForeignRow, ::testing::ValuesIn(kForeignRows),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
