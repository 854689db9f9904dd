// The store the game keeps between runs: one SQLite file in the data folder. Every read is
// answered from memory; every write goes to the file at once, in WAL mode with
// synchronous=NORMAL, so a game that is killed or crashes loses nothing it had written, and
// save() adds what a power cut needs. A file the player may read but not write is still played
// from, with this run's changes kept in memory. A write the disk refuses stays in memory and is
// written again with the next write that gets through. Depends on SQLite (kept out of this
// header) and the Log.
#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/store/memory_store.h"
#include "engine/store/store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class Log;

class SqliteStore final : public Store {
 public:
  // Why a file could not be opened decides what the caller may do with it: only a file that is
  // not a store at all may be moved aside. A file we merely cannot use is left alone.
  enum class OpenError { None, Corrupt, InUse, Unavailable };

  struct OpenResult {
    std::unique_ptr<SqliteStore> store;  // set exactly when error is None
    OpenError error = OpenError::None;
    std::string reason;
  };

  static constexpr std::chrono::milliseconds kOpenPatience{6000};

  // Opens or creates FILE and loads every value; never throws for a bad or missing file. A file
  // that can only be read opens all the same, with saveTrouble() ReadOnly.
  // PATIENCE is how long another copy of the game holding the file is waited for.
  static OpenResult open(const std::filesystem::path& file, Log& log,
                         std::chrono::milliseconds patience = kOpenPatience);
  // Opens FILE for reading only, whether or not it could be written: the values load, writes
  // stay in memory, saveTrouble() is ReadOnly.
  static OpenResult openReadOnly(const std::filesystem::path& file, Log& log,
                                 std::chrono::milliseconds patience = kOpenPatience);

  ~SqliteStore() override;
  SqliteStore(const SqliteStore&) = delete;
  SqliteStore& operator=(const SqliteStore&) = delete;

  int getInt(const std::string& key, int def = 0) const override;
  float getFloat(const std::string& key, float def = 0.0f) const override;
  std::string getString(const std::string& key, const std::string& def = "") const override;

  void setInt(const std::string& key, int value) override;
  void setFloat(const std::string& key, float value) override;
  void setString(const std::string& key, const std::string& value) override;

  bool hasKey(const std::string& key) const override;
  void save() override;
  std::vector<StoredEntry> entries() const override;
  SaveTrouble saveTrouble() const override { return trouble_; }

  const std::filesystem::path& file() const { return file_; }

 private:
  using Deadline = std::chrono::steady_clock::time_point;

  struct Problem {
    OpenError error;
    std::string reason;
  };

  SqliteStore(sqlite3* db, std::filesystem::path file, Log& log, bool readOnly);

  static OpenResult openWritable(const std::filesystem::path& file, Log& log, Deadline deadline);
  static OpenResult readOnlyUntil(const std::filesystem::path& file, Log& log, Deadline deadline);
  static OpenResult opened(std::unique_ptr<SqliteStore> store, std::optional<Problem> problem);

  std::optional<Problem> prepareWritable(Deadline deadline);
  std::optional<Problem> prepareReadOnly(Deadline deadline);
  // The statements of the opening wait no longer than the opener is patient.
  void busyTimeoutUntil(Deadline deadline);
  std::optional<Problem> checkIntegrity(Deadline deadline);
  // Sets HAS_TABLE when the file already holds the store's table.
  std::optional<Problem> checkShape(Deadline deadline, bool& hasTable);
  std::optional<Problem> configure(Deadline deadline);
  std::optional<Problem> prepareStatements(Deadline deadline);
  std::optional<Problem> loadValues(Deadline deadline);
  Problem problemFrom(int code, const std::string& what) const;
  void loadRow(sqlite3_stmt* row);

  void write(const std::string& key, const StoredValue& value);
  // The SQLite result of writing the value to the file; SQLITE_DONE when it is there.
  int writeToFile(const std::string& key, const StoredValue& value);
  bool bindValue(const StoredValue& value);
  void noteRefused(const std::string& key, int code);
  void retryUnsaved();
  void syncFolder();

  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  std::filesystem::path file_;
  Log& log_;
  MemoryStore cache_;
  bool readOnly_;
  SaveTrouble trouble_ = SaveTrouble::None;
  // Keys whose latest value the disk refused; written again while it keeps refusing.
  std::set<std::string> unsaved_;
};

}  // namespace engine
