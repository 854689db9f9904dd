// Finds the game its store at start-up: the SQLite file in the data folder when it can be kept
// there, a fresh one in place of a damaged file (the damaged one is moved aside, never deleted),
// and a memory-only store for a run in which the folder cannot be used. Whatever goes wrong, the
// game gets a working store and the log gets one error line saying why.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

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

  // Never throws and never returns null.
  std::unique_ptr<Store> open(const std::filesystem::path& dataDir);

 private:
  std::unique_ptr<Store> openInFolder(const std::filesystem::path& dataDir);
  std::unique_ptr<Store> inMemory(const std::filesystem::path& dataDir, std::string_view why);
  std::optional<std::filesystem::path> moveAside(const std::filesystem::path& file);
  std::filesystem::path freeAsideName(const std::filesystem::path& file) const;

  Log& log_;
  Clock clock_;
};

// The usual way in: a StoreOpener with the real clock.
std::unique_ptr<Store> openStore(const std::filesystem::path& dataDir, Log& log);

}  // namespace engine
