#include "engine/store/sqlite_store.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>

#include "engine/log/log.h"

namespace engine {

namespace {

struct Finalizer {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, Finalizer>;

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs ("
    "key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, "
    "int_value INTEGER, real_value REAL, text_value TEXT)";
// REPLACE rather than an update: a key that changes type must not keep its old value column.
constexpr const char* kUpsert =
    "INSERT OR REPLACE INTO prefs (key, type, int_value, real_value, text_value) "
    "VALUES (?1, ?2, ?3, ?4, ?5)";
constexpr const char* kSelectAll = "SELECT key, type, int_value, real_value, text_value FROM prefs";

bool isCorruption(int code) {
  int primary = code & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

std::string columnText(sqlite3_stmt* row, int column) {
  // Text before bytes: asking for the text is what fixes the size that bytes reports.
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  int size = sqlite3_column_bytes(row, column);
  return text ? std::string(text, static_cast<std::size_t>(size)) : std::string();
}

// Runs a statement without parameters to its end; FIRST gets column 0 of its first row.
int runStatement(sqlite3* db, const char* sql, std::string* first = nullptr) {
  sqlite3_stmt* raw = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
  Statement statement(raw);
  if (rc != SQLITE_OK) return rc;
  bool firstRow = true;
  while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
    if (first && firstRow) *first = columnText(raw, 0);
    firstRow = false;
  }
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// Handed a file that is no database at all, SQLite still opens its WAL and index beside it and
// deletes them when it closes. Looking at the header first leaves them for moving aside intact.
bool lacksDatabaseHeader(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;  // absent or unreadable: SQLite will say which
  char head[16] = {};
  in.read(head, sizeof head);
  std::streamsize got = in.gcount();
  if (got == 0) return false;  // an empty file is a new database
  return got < static_cast<std::streamsize>(sizeof head) ||
         std::memcmp(head, "SQLite format 3", sizeof head) != 0;
}

bool bindText(sqlite3_stmt* statement, int index, const std::string& text) {
  if (text.size() > static_cast<std::size_t>(INT_MAX)) return false;
  // SQLITE_STATIC is safe: the caller's string outlives the step that uses it.
  return sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()),
                           SQLITE_STATIC) == SQLITE_OK;
}

}  // namespace

SqliteStore::SqliteStore(sqlite3* db, std::filesystem::path file, Log& log)
    : db_(db), file_(std::move(file)), log_(log) {}

SqliteStore::~SqliteStore() {
  sqlite3_finalize(upsert_);
  sqlite3_close_v2(db_);
}

SqliteStore::OpenResult SqliteStore::open(const std::filesystem::path& file, Log& log) {
  if (lacksDatabaseHeader(file)) return {nullptr, OpenError::Corrupt, "not a database file"};
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  // A handle comes back even when opening fails, and it must be closed all the same.
  std::unique_ptr<SqliteStore> store(new SqliteStore(db, file, log));
  std::optional<Problem> problem =
      rc == SQLITE_OK ? store->prepareFile() : store->problemFrom(rc, "cannot open it");
  if (problem) return {nullptr, problem->error, problem->reason};
  return {std::move(store), OpenError::None, {}};
}

std::optional<SqliteStore::Problem> SqliteStore::prepareFile() {
  sqlite3_busy_timeout(db_, 2000);
  if (auto problem = checkIntegrity()) return problem;
  // SQLite falls back to read-only without a word when the file is write-protected; every
  // write would then fail later, one by one, so say it now.
  if (sqlite3_db_readonly(db_, "main") == 1)
    return Problem{OpenError::Unavailable, "the file is read-only"};
  if (auto problem = checkShape()) return problem;
  if (auto problem = configure()) return problem;
  if (auto problem = prepareStatements()) return problem;
  return loadValues();
}

std::optional<SqliteStore::Problem> SqliteStore::checkIntegrity() {
  // Checked before anything writes to the file, so a damaged file is moved aside as it was.
  std::string verdict;
  int rc = runStatement(db_, "PRAGMA quick_check", &verdict);
  if (rc != SQLITE_OK) return problemFrom(rc, "integrity check failed");
  if (verdict != "ok") return Problem{OpenError::Corrupt, "integrity check: " + verdict};
  return std::nullopt;
}

std::optional<SqliteStore::Problem> SqliteStore::checkShape() {
  // Before configure(), which rewrites the header: some other program's database is moved aside
  // exactly as that program left it.
  sqlite3_stmt* raw = nullptr;
  int rc = sqlite3_prepare_v2(db_, kSelectAll, -1, &raw, nullptr);
  Statement select(raw);
  if (rc == SQLITE_OK) return std::nullopt;
  if ((rc & 0xff) != SQLITE_ERROR) return problemFrom(rc, "cannot read the values");
  std::string tables;
  rc = runStatement(db_, "SELECT count(*) FROM sqlite_master", &tables);
  if (rc != SQLITE_OK) return problemFrom(rc, "cannot read the schema");
  if (tables == "0") return std::nullopt;  // a new file
  return Problem{OpenError::Corrupt, "a database, but not a store of ours"};
}

std::optional<SqliteStore::Problem> SqliteStore::configure() {
  std::string mode;
  int rc = runStatement(db_, "PRAGMA journal_mode=WAL", &mode);
  if (rc != SQLITE_OK) return problemFrom(rc, "cannot set the journal mode");
  // Some file systems cannot share the WAL index; a rollback journal still commits every
  // write, only more slowly, so the game goes on.
  if (mode != "wal") log_.infof("store: {} runs in journal mode {}, not wal", file_.string(), mode);
  rc = runStatement(db_, "PRAGMA synchronous=NORMAL");
  if (rc != SQLITE_OK) return problemFrom(rc, "cannot set the sync mode");
  return std::nullopt;
}

std::optional<SqliteStore::Problem> SqliteStore::prepareStatements() {
  int rc = runStatement(db_, kCreateTable);
  if (rc != SQLITE_OK) return problemFrom(rc, "cannot create the table");
  rc = sqlite3_prepare_v3(db_, kUpsert, -1, SQLITE_PREPARE_PERSISTENT, &upsert_, nullptr);
  if (rc != SQLITE_OK) return problemFrom(rc, "cannot prepare the write");
  return std::nullopt;
}

std::optional<SqliteStore::Problem> SqliteStore::loadValues() {
  sqlite3_stmt* raw = nullptr;
  int rc = sqlite3_prepare_v2(db_, kSelectAll, -1, &raw, nullptr);
  Statement select(raw);
  if (rc != SQLITE_OK) return problemFrom(rc, "cannot read the values");
  while ((rc = sqlite3_step(raw)) == SQLITE_ROW)
    loadRow(raw);
  if (rc != SQLITE_DONE) return problemFrom(rc, "cannot read the values");
  return std::nullopt;
}

void SqliteStore::loadRow(sqlite3_stmt* row) {
  std::string key = columnText(row, 0);
  switch (static_cast<StoredType>(sqlite3_column_int(row, 1))) {
    case StoredType::Int:
      cache_.setInt(key, sqlite3_column_int(row, 2));
      return;
    case StoredType::Float:
      // SQLite keeps a NaN as NULL; it was a NaN when the game wrote it.
      cache_.setFloat(key, sqlite3_column_type(row, 3) == SQLITE_NULL
                               ? std::numeric_limits<float>::quiet_NaN()
                               : static_cast<float>(sqlite3_column_double(row, 3)));
      return;
    case StoredType::String:
      cache_.setString(key, columnText(row, 4));
      return;
  }
  // Perhaps written by a newer game; left in the file untouched unless the key is written again.
  log_.errorf("store: {} holds {} with an unknown type {}; it is ignored", file_.string(), key,
              sqlite3_column_int(row, 1));
}

SqliteStore::Problem SqliteStore::problemFrom(int code, const std::string& what) const {
  const char* detail = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
  return {isCorruption(code) ? OpenError::Corrupt : OpenError::Unavailable, what + ": " + detail};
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
  sqlite3_reset(upsert_);
  sqlite3_clear_bindings(upsert_);
  if (!bindText(upsert_, 1, key) || !bindValue(value)) {
    log_.errorf("store: {} is too long to keep in {}", key.substr(0, 80), file_.string());
    return;
  }
  sqlite3_bind_int(upsert_, 2, static_cast<int>(value.index()));
  if (sqlite3_step(upsert_) != SQLITE_DONE)
    log_.errorf("store: could not write {} to {}: {}", key, file_.string(), sqlite3_errmsg(db_));
  sqlite3_reset(upsert_);
}

bool SqliteStore::bindValue(const StoredValue& value) {
  if (const int* i = std::get_if<int>(&value)) return sqlite3_bind_int(upsert_, 3, *i) == SQLITE_OK;
  if (const float* f = std::get_if<float>(&value))
    return sqlite3_bind_double(upsert_, 4, *f) == SQLITE_OK;
  return bindText(upsert_, 5, std::get<std::string>(value));
}

void SqliteStore::save() {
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
