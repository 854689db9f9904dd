#include "engine/store/sqlite_store.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <system_error>

#include "engine/log/log.h"
#include "engine/store/sqlite_calls.h"
#include "engine/store/sqlite_row.h"

namespace engine {

using namespace sqlite_calls;

namespace {

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs ("
    "key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, "
    "int_value INTEGER, real_value REAL, text_value TEXT)";
// REPLACE rather than an update: a key that changes type must not keep its old value column.
constexpr const char* kUpsert =
    "INSERT OR REPLACE INTO prefs (key, type, int_value, real_value, text_value) "
    "VALUES (?1, ?2, ?3, ?4, ?5)";
constexpr const char* kSelectAll = "SELECT key, type, int_value, real_value, text_value FROM prefs";
constexpr const char* kShapeOfFile =
    "SELECT CASE WHEN NOT EXISTS (SELECT 1 FROM sqlite_master) THEN 'new' "
    "WHEN EXISTS (SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'prefs') "
    "THEN 'ours' ELSE 'foreign' END";

// Read-only, first as usual, so a WAL left by a run that was killed is read too; then with the
// file taken as unchanging, for a folder where SQLite cannot make the index a WAL needs.
constexpr const char* kReadOnlyQueries[] = {"mode=ro", "mode=ro&immutable=1"};

bool fileExists(const std::filesystem::path& file) {
  std::error_code ec;
  return std::filesystem::is_regular_file(file, ec);
}

SaveTrouble troubleFrom(int code) {
  if ((code & 0xff) == SQLITE_FULL) return SaveTrouble::DiskFull;
  if (isBusy(code)) return SaveTrouble::InUse;
  return SaveTrouble::WriteFailed;
}

}  // namespace

SqliteStore::SqliteStore(sqlite3* db, std::filesystem::path file, Log& log, bool readOnly)
    : db_(db),
      file_(std::move(file)),
      log_(log),
      readOnly_(readOnly),
      trouble_(readOnly ? SaveTrouble::ReadOnly : SaveTrouble::None) {}

SqliteStore::~SqliteStore() {
  sqlite3_finalize(upsert_);
  sqlite3_close_v2(db_);
}

SqliteStore::OpenResult SqliteStore::open(const std::filesystem::path& file, Log& log,
                                          std::chrono::milliseconds patience) {
  if (lacksDatabaseHeader(file)) return {nullptr, OpenError::Corrupt, "not a database file"};
  const Deadline deadline = std::chrono::steady_clock::now() + patience;
  OpenResult writable = openWritable(file, log, deadline);
  if (writable.error != OpenError::Unavailable || !fileExists(file)) return writable;
  // The saved game is there but cannot be written: playing with it beats an empty store.
  OpenResult readable = readOnlyUntil(file, log, deadline);
  if (!readable.store) return writable;
  log.errorf("store: {} can be read but not written ({}); this run's changes are kept in memory",
             file.string(), writable.reason);
  return readable;
}

SqliteStore::OpenResult SqliteStore::openWritable(const std::filesystem::path& file, Log& log,
                                                  Deadline deadline) {
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  // A handle comes back even when opening fails, and it must be closed all the same.
  std::unique_ptr<SqliteStore> store(new SqliteStore(db, file, log, false));
  std::optional<Problem> problem =
      rc == SQLITE_OK ? store->prepareWritable(deadline) : store->problemFrom(rc, "cannot open it");
  return opened(std::move(store), std::move(problem));
}

SqliteStore::OpenResult SqliteStore::openReadOnly(const std::filesystem::path& file, Log& log,
                                                  std::chrono::milliseconds patience) {
  if (lacksDatabaseHeader(file)) return {nullptr, OpenError::Corrupt, "not a database file"};
  return readOnlyUntil(file, log, std::chrono::steady_clock::now() + patience);
}

SqliteStore::OpenResult SqliteStore::readOnlyUntil(const std::filesystem::path& file, Log& log,
                                                   Deadline deadline) {
  OpenResult result;
  for (const char* query : kReadOnlyQueries) {
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(fileUri(file, query).c_str(), &db,
                             SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    std::unique_ptr<SqliteStore> store(new SqliteStore(db, file, log, true));
    std::optional<Problem> problem = rc == SQLITE_OK ? store->prepareReadOnly(deadline)
                                                     : store->problemFrom(rc, "cannot open it");
    result = opened(std::move(store), std::move(problem));
    if (result.store || result.error != OpenError::Unavailable) return result;
  }
  return result;
}

SqliteStore::OpenResult SqliteStore::opened(std::unique_ptr<SqliteStore> store,
                                            std::optional<Problem> problem) {
  if (problem) return {nullptr, problem->error, problem->reason};
  // From here on, only a write waits, and a write may wait its full time.
  sqlite3_busy_timeout(store->db_, kBusyTimeoutMs);
  return {std::move(store), OpenError::None, {}};
}

std::optional<SqliteStore::Problem> SqliteStore::prepareWritable(Deadline deadline) {
  busyTimeoutUntil(deadline);
  // SQLite falls back to read-only without a word when the file is write-protected; the
  // read-only way in is the one that also copes with a WAL it cannot index.
  if (sqlite3_db_readonly(db_, "main") == 1)
    return Problem{OpenError::Unavailable, "the file is read-only"};
  if (auto problem = checkIntegrity(deadline)) return problem;
  bool hasTable = false;
  if (auto problem = checkShape(deadline, hasTable)) return problem;
  if (auto problem = configure(deadline)) return problem;
  if (auto problem = prepareStatements(deadline)) return problem;
  return loadValues(deadline);
}

std::optional<SqliteStore::Problem> SqliteStore::prepareReadOnly(Deadline deadline) {
  busyTimeoutUntil(deadline);
  if (auto problem = checkIntegrity(deadline)) return problem;
  bool hasTable = false;
  if (auto problem = checkShape(deadline, hasTable)) return problem;
  return hasTable ? loadValues(deadline) : std::nullopt;
}

void SqliteStore::busyTimeoutUntil(Deadline deadline) {
  auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
      deadline - std::chrono::steady_clock::now());
  sqlite3_busy_timeout(db_, std::clamp(static_cast<int>(left.count()), 1, kBusyTimeoutMs));
}

std::optional<SqliteStore::Problem> SqliteStore::checkIntegrity(Deadline deadline) {
  // Checked before anything writes to the file, so a damaged file is moved aside as it was.
  std::string verdict;
  int rc = runPatiently(db_, "PRAGMA quick_check", deadline, &verdict);
  if (rc != SQLITE_OK) return problemFrom(rc, "integrity check failed");
  if (verdict != "ok") return Problem{OpenError::Corrupt, "integrity check: " + verdict};
  return std::nullopt;
}

std::optional<SqliteStore::Problem> SqliteStore::checkShape(Deadline deadline, bool& hasTable) {
  // Before configure(), which rewrites the header: some other program's database is moved aside
  // exactly as that program left it. One statement, so that another copy of the game creating
  // the table meanwhile cannot make a new file look like someone else's.
  std::string shape;
  int rc = runPatiently(db_, kShapeOfFile, deadline, &shape);
  if (rc != SQLITE_OK) return problemFrom(rc, "cannot read the schema");
  hasTable = shape == "ours";
  if (shape == "new") return std::nullopt;
  if (shape == "ours") {
    do {
      sqlite3_stmt* raw = nullptr;
      rc = sqlite3_prepare_v2(db_, kSelectAll, -1, &raw, nullptr);
      Statement select(raw);
    } while (isBusy(rc) && waitForAnotherTry(deadline));
    if (rc == SQLITE_OK) return std::nullopt;
    if ((rc & 0xff) != SQLITE_ERROR) return problemFrom(rc, "cannot read the values");
  }
  return Problem{OpenError::Corrupt, "a database, but not a store of ours"};
}

std::optional<SqliteStore::Problem> SqliteStore::configure(Deadline deadline) {
  std::string mode;
  int rc = runPatiently(db_, "PRAGMA journal_mode=WAL", deadline, &mode);
  if (rc != SQLITE_OK) return problemFrom(rc, "cannot set the journal mode");
  // Some file systems cannot share the WAL index; a rollback journal still commits every
  // write, only more slowly, so the game goes on.
  if (mode != "wal") log_.infof("store: {} runs in journal mode {}, not wal", file_.string(), mode);
  rc = runPatiently(db_, "PRAGMA synchronous=NORMAL", deadline);
  if (rc != SQLITE_OK) return problemFrom(rc, "cannot set the sync mode");
  return std::nullopt;
}

std::optional<SqliteStore::Problem> SqliteStore::prepareStatements(Deadline deadline) {
  int rc = runPatiently(db_, kCreateTable, deadline);
  if (rc != SQLITE_OK) return problemFrom(rc, "cannot create the table");
  rc = sqlite3_prepare_v3(db_, kUpsert, -1, SQLITE_PREPARE_PERSISTENT, &upsert_, nullptr);
  if (rc != SQLITE_OK) return problemFrom(rc, "cannot prepare the write");
  return std::nullopt;
}

std::optional<SqliteStore::Problem> SqliteStore::loadValues(Deadline deadline) {
  int rc = SQLITE_OK;
  do {
    cache_ = MemoryStore();
    sqlite3_stmt* raw = nullptr;
    rc = sqlite3_prepare_v2(db_, kSelectAll, -1, &raw, nullptr);
    Statement select(raw);
    if (rc != SQLITE_OK) continue;
    while ((rc = sqlite3_step(raw)) == SQLITE_ROW)
      loadRow(raw);
  } while (isBusy(rc) && waitForAnotherTry(deadline));
  if (rc != SQLITE_DONE) return problemFrom(rc, "cannot read the values");
  return std::nullopt;
}

void SqliteStore::loadRow(sqlite3_stmt* row) {
  std::string key = columnText(row, 0);
  RowReading reading = readStoredRow(row);
  if (auto* value = std::get_if<StoredValue>(&reading)) {
    cache_.set(key, std::move(*value));
    return;
  }
  // Left in the file untouched unless the key is written again: perhaps a newer game wrote it.
  log_.errorf("store: {} holds {} with {}; it is ignored", file_.string(), key.substr(0, 80),
              std::get<RowRefusal>(reading).why);
}

SqliteStore::Problem SqliteStore::problemFrom(int code, const std::string& what) const {
  const char* detail = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
  OpenError error = isCorruption(code) ? OpenError::Corrupt
                    : isBusy(code)     ? OpenError::InUse
                                       : OpenError::Unavailable;
  return {error, what + ": " + detail};
}

int SqliteStore::getInt(const std::string& key, int def) const {
  return cache_.getInt(key, def);
}

float SqliteStore::getFloat(const std::string& key, float def) const {
  return cache_.getFloat(key, def);
}

std::string SqliteStore::getString(const std::string& key, const std::string& def) const {
  return cache_.getString(key, def);
}

bool SqliteStore::hasKey(const std::string& key) const {
  return cache_.hasKey(key);
}

std::vector<StoredEntry> SqliteStore::entries() const {
  return cache_.entries();
}

void SqliteStore::setInt(const std::string& key, int value) {
  write(key, value);
}

void SqliteStore::setFloat(const std::string& key, float value) {
  write(key, value);
}

void SqliteStore::setString(const std::string& key, const std::string& value) {
  write(key, value);
}

void SqliteStore::write(const std::string& key, const StoredValue& value) {
  // Game code likes to set the same setting every frame; only a change needs the disk.
  if (auto held = cache_.find(key); held && *held == value) return;
  // Memory follows the write even when the disk refuses it, so the run stays consistent.
  cache_.set(key, value);
  if (readOnly_) return;
  unsaved_.erase(key);
  int rc = writeToFile(key, value);
  if (rc == SQLITE_MISUSE) return;  // too long to keep; said so already
  if (rc != SQLITE_DONE) return noteRefused(key, rc);
  if (!unsaved_.empty() || trouble_ != SaveTrouble::None) retryUnsaved();
}

int SqliteStore::writeToFile(const std::string& key, const StoredValue& value) {
  sqlite3_reset(upsert_);
  sqlite3_clear_bindings(upsert_);
  if (!bindText(upsert_, 1, key) || !bindValue(value)) {
    log_.errorf("store: {} is too long to keep in {}", key.substr(0, 80), file_.string());
    return SQLITE_MISUSE;
  }
  sqlite3_bind_int(upsert_, 2, static_cast<int>(value.index()));
  int rc = sqlite3_step(upsert_);
  sqlite3_reset(upsert_);
  return rc;
}

bool SqliteStore::bindValue(const StoredValue& value) {
  if (const int* i = std::get_if<int>(&value)) return sqlite3_bind_int(upsert_, 3, *i) == SQLITE_OK;
  if (const float* f = std::get_if<float>(&value))
    return sqlite3_bind_double(upsert_, 4, *f) == SQLITE_OK;
  return bindText(upsert_, 5, std::get<std::string>(value));
}

void SqliteStore::noteRefused(const std::string& key, int code) {
  unsaved_.insert(key);
  SaveTrouble trouble = troubleFrom(code);
  if (trouble == trouble_) return;  // said once; a disk that stays full is not news
  trouble_ = trouble;
  log_.errorf(
      "store: could not write {} to {}: {}; values stay in memory and are written again with "
      "each later write",
      key.substr(0, 80), file_.string(), sqlite3_errmsg(db_));
}

void SqliteStore::retryUnsaved() {
  while (!unsaved_.empty()) {
    const std::string key = *unsaved_.begin();
    std::optional<StoredValue> value = cache_.find(key);
    int rc = value ? writeToFile(key, *value) : SQLITE_DONE;
    if (rc != SQLITE_DONE && rc != SQLITE_MISUSE) return noteRefused(key, rc);
    unsaved_.erase(key);
  }
  if (trouble_ == SaveTrouble::None) return;
  trouble_ = SaveTrouble::None;
  log_.infof("store: {} takes writes again; every value held back is written", file_.string());
}

void SqliteStore::save() {
  if (readOnly_) return;
  retryUnsaved();
  // A FULL checkpoint syncs the WAL, copies it into the main file and syncs that too.
  std::string busy;
  int rc = runStatement(db_, "PRAGMA wal_checkpoint(FULL)", &busy);
  if (rc != SQLITE_OK)
    log_.errorf("store: saving {} failed: {}", file_.string(), sqlite3_errmsg(db_));
  else if (busy == "1")
    log_.errorf("store: saving {} was held up by another reader; it is retried next save",
                file_.string());
  syncFolder();
}

void SqliteStore::syncFolder() {
  // A file created this run lives only by its folder entry; the folder must be synced for the
  // name itself to survive a power cut.
  std::filesystem::path folder = file_.parent_path();
  if (folder.empty()) folder = ".";
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace engine
