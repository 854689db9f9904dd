#include "engine/store/held_store_file.h"

#include <sqlite3.h>

namespace engine {

HeldStoreFile::HeldStoreFile(const std::filesystem::path& file) {
  if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) return;
  // In exclusive locking mode the first write takes the file lock and keeps it, readers
  // included, until the connection goes; the write itself is rolled back on letting go.
  held_ = sqlite3_exec(db_,
                       "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; "
                       "INSERT OR REPLACE INTO prefs (key, type, int_value) "
                       "VALUES ('held by another copy', 0, 1)",
                       nullptr, nullptr, nullptr) == SQLITE_OK;
}

HeldStoreFile::~HeldStoreFile() {
  letGo();
}

void HeldStoreFile::letGo() {
  if (!db_) return;
  sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close_v2(db_);
  db_ = nullptr;
  held_ = false;
}

}  // namespace engine
