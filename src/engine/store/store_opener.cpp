#include "engine/store/store_opener.h"

#include <ctime>
#include <system_error>

#include "engine/log/log.h"
#include "engine/store/memory_store.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// Every file SQLite may keep beside a database. They belong to the damaged file: left behind,
// a stale WAL or journal would be replayed into the fresh store.
constexpr std::string_view kCompanions[] = {"-wal", "-shm", "-journal"};

// UTC, so names sort in the order things happened, whatever the time zone or clock change.
std::string timeStamp(std::chrono::system_clock::time_point when) {
  std::time_t seconds = std::chrono::system_clock::to_time_t(when);
  std::tm parts{};
  gmtime_r(&seconds, &parts);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &parts);
  return text;
}

fs::path withSuffix(const fs::path& file, std::string_view suffix) {
  fs::path out = file;
  out += std::string(suffix);
  return out;
}

bool pathTaken(const fs::path& path) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(path, ec));
}

}  // namespace

StoreOpener::StoreOpener(Log& log)
    : StoreOpener(log, [] { return std::chrono::system_clock::now(); }) {}

StoreOpener::StoreOpener(Log& log, Clock clock) : log_(log), clock_(std::move(clock)) {}

std::unique_ptr<Store> StoreOpener::open(const fs::path& dataDir) {
  try {
    return openInFolder(dataDir);
  } catch (const std::exception& e) {
    return inMemory(dataDir, e.what());
  } catch (...) {
    return inMemory(dataDir, "an unknown failure");
  }
}

std::unique_ptr<Store> StoreOpener::openInFolder(const fs::path& dataDir) {
  std::error_code ec;
  fs::create_directories(dataDir, ec);
  if (ec) return inMemory(dataDir, "cannot create the folder: " + ec.message());
  if (!fs::is_directory(dataDir, ec)) return inMemory(dataDir, "it is not a folder");

  fs::path file = dataDir / kFileName;
  SqliteStore::OpenResult first = SqliteStore::open(file, log_, patience_);
  if (first.store) return std::move(first.store);
  if (first.error != SqliteStore::OpenError::Corrupt) return notOpened(dataDir, first);

  std::optional<fs::path> aside = moveAside(file);
  if (!aside) return inMemory(dataDir, file.string() + " is damaged and could not be moved aside");
  log_.errorf("store: {} was not a usable store ({}); moved it to {} and started a fresh one",
              file.string(), first.reason, aside->string());

  SqliteStore::OpenResult fresh = SqliteStore::open(file, log_, patience_);
  if (fresh.store) return std::move(fresh.store);
  return notOpened(dataDir, fresh);
}

std::unique_ptr<Store> StoreOpener::notOpened(const fs::path& dataDir,
                                              const SqliteStore::OpenResult& result) {
  fs::path file = dataDir / kFileName;
  if (result.error == SqliteStore::OpenError::InUse)
    return inMemory(dataDir,
                    file.string() + " is in use by another copy of the game: " + result.reason,
                    SaveTrouble::InUse);
  return inMemory(dataDir, file.string() + ": " + result.reason);
}

std::unique_ptr<Store> StoreOpener::inMemory(const fs::path& dataDir, std::string_view why,
                                             SaveTrouble trouble) {
  log_.errorf("store: cannot keep settings in {} ({}); this run keeps them in memory only",
              dataDir.string(), why);
  return std::make_unique<MemoryStore>(trouble);
}

std::optional<fs::path> StoreOpener::moveAside(const fs::path& file) {
  fs::path aside = freeAsideName(file);
  std::error_code ec;
  fs::rename(file, aside, ec);
  if (ec) {
    log_.errorf("store: cannot move {} to {}: {}", file.string(), aside.string(), ec.message());
    return std::nullopt;
  }
  // Named <aside>-wal and so on, so that opening the moved file with any SQLite tool still
  // finds the writes its WAL held.
  for (std::string_view suffix : kCompanions) {
    fs::path companion = withSuffix(file, suffix);
    if (!pathTaken(companion)) continue;
    fs::rename(companion, withSuffix(aside, suffix), ec);
    if (ec) {
      log_.errorf("store: cannot move {} beside {}: {}", companion.string(), aside.string(),
                  ec.message());
      return std::nullopt;
    }
  }
  return aside;
}

fs::path StoreOpener::freeAsideName(const fs::path& file) const {
  // rename() replaces its target without asking, so a second damaged file within the same
  // second needs a name of its own or the first one would be lost.
  fs::path base = withSuffix(file, ".corrupt-" + timeStamp(clock_()));
  fs::path candidate = base;
  for (int n = 2; pathTaken(candidate) || pathTaken(withSuffix(candidate, "-wal")); ++n)
    candidate = withSuffix(base, "-" + std::to_string(n));
  return candidate;
}

std::unique_ptr<Store> openStore(const fs::path& dataDir, Log& log) {
  return StoreOpener(log).open(dataDir);
}

}  // namespace engine
