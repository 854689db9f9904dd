// The store the game keeps between runs: one SQLite file in the data folder. Every read is
// answered from memory; every write goes to the file at once, in WAL mode with
// synchronous=NORMAL, so a game that is killed or crashes loses nothing it had written, and
// save() adds what a power cut needs. Depends on SQLite (kept out of this header) and the Log.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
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
  // not a store at all may be moved aside. A file we merely cannot write is left alone.
  enum class OpenError { None, Corrupt, Unavailable };

  struct OpenResult {
    std::unique_ptr<SqliteStore> store;  // set exactly when error is None
    OpenError error = OpenError::None;
    std::string reason;
  };

  // Opens or creates FILE and loads every value; never throws for a bad or missing file.
  static OpenResult open(const std::filesystem::path& file, Log& log);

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

  const std::filesystem::path& file() const { return file_; }

 private:
  struct Problem {
    OpenError error;
    std::string reason;
  };

  SqliteStore(sqlite3* db, std::filesystem::path file, Log& log);

  std::optional<Problem> prepareFile();
  std::optional<Problem> checkIntegrity();
  std::optional<Problem> checkShape();
  std::optional<Problem> configure();
  std::optional<Problem> prepareStatements();
  std::optional<Problem> loadValues();
  Problem problemFrom(int code, const std::string& what) const;
  void loadRow(sqlite3_stmt* row);

  void write(const std::string& key, const StoredValue& value);
  bool bindValue(const StoredValue& value);
  void syncFolder();

  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  std::filesystem::path file_;
  Log& log_;
  MemoryStore cache_;
};

}  // namespace engine
