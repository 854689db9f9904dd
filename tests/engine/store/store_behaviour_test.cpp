// Rules every store keeps, whatever backs it. Each test runs on a MemoryStore, on a SqliteStore,
// and on a SqliteStore that is closed and opened again between writing and reading, so the file
// itself is held to the same rules as the cache in front of it.
#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "engine/store/memory_store.h"
#include "engine/store/sqlite_store.h"
#include "engine/store/temp_dir.h"

namespace {

using engine::Log;
using engine::Store;
using engine::StoredEntry;
using engine::StoredType;
using engine::test_support::TempDir;

// A test calls make a second time with the same folder when reopensBeforeReading is set, so what
// it returns then must find the earlier writes there.
struct StoreKind {
  const char* name;
  std::function<std::unique_ptr<Store>(const std::filesystem::path& dir, Log& log)> make;
  bool reopensBeforeReading;
};

void PrintTo(const StoreKind& kind, std::ostream* out) {
  *out << kind.name;
}

std::unique_ptr<Store> makeSqlite(const std::filesystem::path& dir, Log& log) {
  // A failed open yields a null pointer here and its reason is dropped; SetUp and reopen stop on
  // the null.
  return std::move(engine::SqliteStore::open(dir / "prefs.sqlite", log).store);
}

const StoreKind kKinds[] = {
    {"Memory", [](const auto&, Log&) { return std::make_unique<engine::MemoryStore>(); }, false},
    {"Sqlite", makeSqlite, false},
    {"SqliteReopened", makeSqlite, true},
};

class StoreBehaviour : public ::testing::TestWithParam<StoreKind> {
 protected:
  void SetUp() override {
    log_.setStderr(false);
    store_ = GetParam().make(dir_.path(), log_);
    ASSERT_NE(store_, nullptr);
  }

  // Called between the writes and the reads of a test.
  void reopen() {
    // For the other two kinds this does nothing, so their reads come from the very object that
    // took the writes.
    if (!GetParam().reopensBeforeReading) return;
    // The old store is closed first. Assigning directly would open the new one while the old still
    // held the file.
    store_.reset();
    store_ = GetParam().make(dir_.path(), log_);
    ASSERT_NE(store_, nullptr);
  }

  // Members are destroyed in reverse order, so the store closes before its folder and the log it
  // was given go away. Keep store_ last.
  Log log_;
  TempDir dir_;
  std::unique_ptr<Store> store_;
};

TEST_P(StoreBehaviour, MissingKeyReadsAsTheDefault) {
  store_->setInt("present", 5);
  reopen();
  EXPECT_FALSE(store_->hasKey("absent"));
  EXPECT_EQ(store_->getInt("absent"), 0);
  EXPECT_EQ(store_->getInt("absent", 9), 9);
  EXPECT_EQ(store_->getFloat("absent"), 0.0f);
  EXPECT_EQ(store_->getFloat("absent", 2.5f), 2.5f);
  EXPECT_EQ(store_->getString("absent"), "");
  EXPECT_EQ(store_->getString("absent", "fallback"), "fallback");
  // A default is handed back, never stored.
  EXPECT_FALSE(store_->hasKey("absent"));
  EXPECT_EQ(store_->entries().size(), 1u);
}

// Each mismatched read passes a default that differs from 42, so a converted value cannot be
// mistaken for the default. The last three reads confirm that the values themselves are still
// there.
TEST_P(StoreBehaviour, ReadingAnotherTypeGivesTheDefault) {
  // All three hold "42" in some form: a store that converted between types would leak it.
  store_->setInt("int", 42);
  store_->setFloat("float", 42.0f);
  store_->setString("string", "42");
  reopen();
  EXPECT_EQ(store_->getInt("float", 7), 7);
  EXPECT_EQ(store_->getInt("string", 7), 7);
  EXPECT_EQ(store_->getInt("string"), 0);
  EXPECT_EQ(store_->getFloat("int", 1.5f), 1.5f);
  EXPECT_EQ(store_->getFloat("string", 1.5f), 1.5f);
  EXPECT_EQ(store_->getFloat("int"), 0.0f);
  EXPECT_EQ(store_->getString("int", "d"), "d");
  EXPECT_EQ(store_->getString("float", "d"), "d");
  EXPECT_EQ(store_->getString("float"), "");
  EXPECT_EQ(store_->getInt("int", 7), 42);
  EXPECT_EQ(store_->getFloat("float", 7.0f), 42.0f);
  EXPECT_EQ(store_->getString("string", "d"), "42");
}

// A key has one value of one type. The int 5 must be gone once "five" is written, or getInt would
// return 5 instead of -1, and entries() must list the slot once.
TEST_P(StoreBehaviour, OverwriteWithAnotherTypeReplacesTheValue) {
  store_->setInt("slot", 5);
  store_->setString("slot", "five");
  reopen();
  EXPECT_EQ(store_->getInt("slot", -1), -1);
  EXPECT_EQ(store_->getString("slot"), "five");
  EXPECT_EQ(store_->entries(), (std::vector<StoredEntry>{{"slot", StoredType::String, "five"}}));

  // In the reopened kind this overwrites a value that was loaded from the file, not one written by
  // the same store object.
  store_->setFloat("slot", 0.5f);
  reopen();
  EXPECT_EQ(store_->getString("slot", "none"), "none");
  EXPECT_EQ(store_->getFloat("slot"), 0.5f);
  EXPECT_EQ(store_->entries(), (std::vector<StoredEntry>{{"slot", StoredType::Float, "0.5"}}));
}

TEST_P(StoreBehaviour, KeysAreTakenByteForByte) {
  // The three spellings of "volume" catch a store that ignores case, and " padded " one that
  // trims. The empty key is a valid key like the rest. The last two would upset SQL built by
  // pasting keys into the statement, or keys taken for placeholders. The length 10 is needed for
  // the key with a zero byte, since a plain literal would end at "nul".
  const std::vector<std::string> keys = {
      "Volume",
      "volume",
      "VOLUME",
      "with space",
      " padded ",
      "",
      "ünïcødé ключ",
      "new\nline",
      std::string("nul\0inside", 10),
      "quote ' \" ; DROP TABLE prefs; --",
      "?1 :name @x %s",
  };
  // Every key gets its own value, so merged keys show up: if case were ignored, "Volume" would
  // read "v2" rather than "v0".
  for (std::size_t i = 0; i < keys.size(); ++i)
    store_->setString(keys[i], "v" + std::to_string(i));
  reopen();
  for (std::size_t i = 0; i < keys.size(); ++i) {
    SCOPED_TRACE(::testing::PrintToString(keys[i]));
    EXPECT_TRUE(store_->hasKey(keys[i]));
    EXPECT_EQ(store_->getString(keys[i]), "v" + std::to_string(i));
  }
  // These were never written. Finding "nul" would mean a key was cut at its zero byte, and finding
  // "Volume " that trailing spaces were ignored.
  EXPECT_FALSE(store_->hasKey("nul"));
  EXPECT_FALSE(store_->hasKey("Volume "));
  EXPECT_EQ(store_->entries().size(), keys.size());
}

TEST_P(StoreBehaviour, EntriesListEveryKeySortedWithTypeAndText) {
  // Written out of order on purpose, so a listing in order of writing fails. The float must be
  // listed as "0.1", not as the longer decimal expansion of the nearest float.
  store_->setInt("b", -3);
  store_->setFloat("a", 0.1f);
  store_->setString("C", "x y");
  store_->setString("a b", "");
  reopen();
  // Byte order: upper case before lower case, and "a" before "a b" before "b".
  EXPECT_EQ(store_->entries(), (std::vector<StoredEntry>{{"C", StoredType::String, "x y"},
                                                         {"a", StoredType::Float, "0.1"},
                                                         {"a b", StoredType::String, ""},
                                                         {"b", StoredType::Int, "-3"}}));
}

TEST_P(StoreBehaviour, ValuesKeepTheirExactBits) {
  const std::vector<int> ints = {0, -1, 1, std::numeric_limits<int>::min(),
                                 std::numeric_limits<int>::max()};
  // The list holds the ends of the range: the largest float, the smallest normal one, the smallest
  // denormal and both infinities. Storing them as text with too few digits would lose bits.
  const std::vector<float> floats = {0.1f,
                                     -1234.5678f,
                                     std::numeric_limits<float>::max(),
                                     std::numeric_limits<float>::min(),
                                     std::numeric_limits<float>::denorm_min(),
                                     std::numeric_limits<float>::infinity(),
                                     -std::numeric_limits<float>::infinity()};
  // The long string is bigger than the largest SQLite page, 65536 bytes, so it has to be spread
  // over several. The explicit length 3 keeps the zero byte and the "b" after it.
  const std::vector<std::string> strings = {"", std::string(100000, 'x'), std::string("a\0b", 3),
                                            "line\r\nbreak"};
  for (std::size_t i = 0; i < ints.size(); ++i)
    store_->setInt("i" + std::to_string(i), ints[i]);
  for (std::size_t i = 0; i < floats.size(); ++i)
    store_->setFloat("f" + std::to_string(i), floats[i]);
  for (std::size_t i = 0; i < strings.size(); ++i)
    store_->setString("s" + std::to_string(i), strings[i]);
  // Kept out of the list because a NaN need not come back with the same bits. SQLite turns a NaN
  // bound as a double into NULL, so this value is easily lost on the way through a file.
  store_->setFloat("nan", std::numeric_limits<float>::quiet_NaN());
  reopen();
  // The defaults passed in these loops match none of the stored values. With the usual 0 or "", a
  // lost first entry would still pass.
  for (std::size_t i = 0; i < ints.size(); ++i)
    EXPECT_EQ(store_->getInt("i" + std::to_string(i), 99), ints[i]) << "case " << i;
  // Comparing bits is stricter than comparing values, since 0.0 and -0.0 are equal as floats.
  for (std::size_t i = 0; i < floats.size(); ++i)
    EXPECT_EQ(std::bit_cast<std::uint32_t>(store_->getFloat("f" + std::to_string(i), 99.0f)),
              std::bit_cast<std::uint32_t>(floats[i]))
        << "case " << i;
  for (std::size_t i = 0; i < strings.size(); ++i)
    EXPECT_EQ(store_->getString("s" + std::to_string(i), "default"), strings[i]) << "case " << i;
  EXPECT_TRUE(std::isnan(store_->getFloat("nan", 1.0f)));
}

// The name becomes part of the test's name, so each kind's name must be unique and made of letters
// and digits.
INSTANTIATE_TEST_SUITE_P(AllStores, StoreBehaviour, ::testing::ValuesIn(kKinds),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
