// Finds the game its store at start-up: the SQLite file in the data folder when it can be kept
// there (read-only when it can only be read), a fresh one in place of a damaged file (the
// damaged one is moved aside, never deleted), and a memory-only store for a run in which the
// folder cannot be used or another copy of the game holds the file. Whatever goes wrong, the
// game gets a working store whose saveTrouble() says what, and the log gets one error line
// saying why.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/store/sqlite_store.h"
#include "engine/store/store.h"

namespace engine {

class Log;

class StoreOpener {
 public:
  using Clock = std::function<std::chrono::system_clock::time_point()>;

  static constexpr std::string_view kFileName = "prefs.sqlite";

  explicit StoreOpener(Log& log);
  // The clock only names moved-aside files; tests give a fixed one.
  StoreOpener(Log& log, Clock clock);

  // How long another copy of the game holding the store is waited for.
  void setPatience(std::chrono::milliseconds patience) { patience_ = patience; }

  // Never throws and never returns null.
  std::unique_ptr<Store> open(const std::filesystem::path& dataDir);

 private:
  std::unique_ptr<Store> openInFolder(const std::filesystem::path& dataDir);
  std::unique_ptr<Store> inMemory(const std::filesystem::path& dataDir, std::string_view why,
                                  SaveTrouble trouble = SaveTrouble::NoPlace);
  std::unique_ptr<Store> notOpened(const std::filesystem::path& dataDir,
                                   const SqliteStore::OpenResult& result);
  std::optional<std::filesystem::path> moveAside(const std::filesystem::path& file);
  std::filesystem::path freeAsideName(const std::filesystem::path& file) const;

  Log& log_;
  Clock clock_;
  std::chrono::milliseconds patience_ = SqliteStore::kOpenPatience;
};

// The usual way in: a StoreOpener with the real clock.
std::unique_ptr<Store> openStore(const std::filesystem::path& dataDir, Log& log);

}  // namespace engine
