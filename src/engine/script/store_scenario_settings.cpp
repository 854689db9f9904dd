// The store's `config` keys for scripted play: conditions the game cannot bring about by itself
// but must cope with, made for real on the run's own store file, so that what the player sees
// then can be played and checked.
//   config store.file read-only   the file is opened again for reading only, as when the player
//                                 may read it but not write it
//   config store.file in-use      another connection takes the whole file and keeps it for the
//                                 run, as a second copy of the game might; the store is opened
//                                 again and cannot get it
//   config store.disk full|free   from now on the disk refuses every write / has room again
#include <chrono>
#include <memory>
#include <string>

#include "engine/core/world.h"
#include "engine/script/scenario_extensions.h"
#include "engine/store/full_disk.h"
#include "engine/store/held_store_file.h"
#include "engine/store/memory_store.h"
#include "engine/store/sqlite_store.h"
#include "engine/store/store_opener.h"
#include "engine/store/store_switch.h"

namespace engine {
namespace {

// How long the store waits for the file that the scenario's other connection keeps.
constexpr std::chrono::milliseconds kInUsePatience{100};

SqliteStore* storeFile(World& world) {
  return dynamic_cast<SqliteStore*>(realStore(world));
}

std::string reopenReadOnly(World& world, const std::filesystem::path& file) {
  auto opened = SqliteStore::openReadOnly(file, world.log());
  if (!opened.store) return "the store file cannot be read: " + opened.reason;
  world.log().errorf("store: {} is now read-only for this run", file.string());
  replaceStore(world, std::move(opened.store));
  return {};
}

std::string holdByAnotherCopy(World& world, const std::filesystem::path& file) {
  // The run's own connection goes first: no connection can take a file another one has open.
  replaceStore(world, std::make_unique<MemoryStore>());
  auto holder = std::make_unique<HeldStoreFile>(file);
  if (!holder->held()) return "the store file could not be taken";
  world.addService(std::move(holder));
  StoreOpener opener(world.log());
  opener.setPatience(kInUsePatience);
  replaceStore(world, opener.open(file.parent_path()));
  return {};
}

std::string setStoreFile(World& world, const std::string& value) {
  if (value != "read-only" && value != "in-use") return "store.file is read-only or in-use";
  SqliteStore* store = storeFile(world);
  if (!store) return "store.file needs a store file, and this run's store is in memory";
  const std::filesystem::path file = store->file();
  return value == "read-only" ? reopenReadOnly(world, file) : holdByAnotherCopy(world, file);
}

std::string setStoreDisk(World& world, const std::string& value) {
  if (value != "full" && value != "free") return "store.disk is full or free";
  if (!full_disk::installed()) {
    full_disk::install();
    // The store's file was opened before the layer was there; open it again through it.
    if (SqliteStore* store = storeFile(world)) {
      const std::filesystem::path folder = store->file().parent_path();
      replaceStore(world, StoreOpener(world.log()).open(folder));
    }
  }
  full_disk::setFull(value == "full");
  return {};
}

}  // namespace
}  // namespace engine

RIGWAY_SCENARIO_SETTING("store.file", engine::setStoreFile)
RIGWAY_SCENARIO_SETTING("store.disk", engine::setStoreDisk)
