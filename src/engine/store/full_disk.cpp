/*
 * Registers a SQLite file layer in front of the usual one that can refuse writes on demand.
 * install() copies the current default layer, swaps in its own open call and makes the copy the
 * default. layerOpen() then pairs each file with the usual file behind it, and the file calls
 * forward to that one; of these, only layerWrite() looks at the switch. The switch, the refusal
 * count and the installed mark are atomics shared by the whole process.
 */
#include "engine/store/full_disk.h"

#include <sqlite3.h>

#include <atomic>
#include <cstring>
#include <mutex>

namespace engine::full_disk {

namespace {

std::atomic<bool> diskFull{false};
std::atomic<int> refused{0};
std::atomic<bool> layerInstalled{false};

// SQLite allocates the block and knows it only as an sqlite3_file, so base must stay the first
// member for the casts here to hold.
struct LayerFile {
  sqlite3_file base;   // what SQLite sees; its methods are ours
  sqlite3_file* real;  // the usual file, kept in the bytes right after this struct
};

sqlite3_file* real(sqlite3_file* file) {
  return reinterpret_cast<LayerFile*>(file)->real;
}

int layerClose(sqlite3_file* f) {
  int rc = real(f)->pMethods ? real(f)->pMethods->xClose(real(f)) : SQLITE_OK;
  f->pMethods = nullptr;
  return rc;
}
int layerRead(sqlite3_file* f, void* out, int amount, sqlite3_int64 offset) {
  return real(f)->pMethods->xRead(real(f), out, amount, offset);
}
int layerWrite(sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
  // A refused write never reaches the usual file, so the bytes already there stay as they were.
  // Truncating, syncing and locking do not look at the switch.
  if (diskFull) {
    ++refused;
    return SQLITE_FULL;
  }
  return real(f)->pMethods->xWrite(real(f), data, amount, offset);
}
int layerTruncate(sqlite3_file* f, sqlite3_int64 size) {
  return real(f)->pMethods->xTruncate(real(f), size);
}
int layerSync(sqlite3_file* f, int flags) {
  return real(f)->pMethods->xSync(real(f), flags);
}
int layerFileSize(sqlite3_file* f, sqlite3_int64* size) {
  return real(f)->pMethods->xFileSize(real(f), size);
}
int layerLock(sqlite3_file* f, int level) {
  return real(f)->pMethods->xLock(real(f), level);
}
int layerUnlock(sqlite3_file* f, int level) {
  return real(f)->pMethods->xUnlock(real(f), level);
}
int layerCheckReservedLock(sqlite3_file* f, int* out) {
  return real(f)->pMethods->xCheckReservedLock(real(f), out);
}
int layerFileControl(sqlite3_file* f, int op, void* arg) {
  return real(f)->pMethods->xFileControl(real(f), op, arg);
}
int layerSectorSize(sqlite3_file* f) {
  return real(f)->pMethods->xSectorSize(real(f));
}
int layerDeviceCharacteristics(sqlite3_file* f) {
  return real(f)->pMethods->xDeviceCharacteristics(real(f));
}
int layerShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
  return real(f)->pMethods->xShmMap(real(f), region, size, extend, out);
}
int layerShmLock(sqlite3_file* f, int offset, int n, int flags) {
  return real(f)->pMethods->xShmLock(real(f), offset, n, flags);
}
void layerShmBarrier(sqlite3_file* f) {
  real(f)->pMethods->xShmBarrier(real(f));
}
int layerShmUnmap(sqlite3_file* f, int deleteFlag) {
  return real(f)->pMethods->xShmUnmap(real(f), deleteFlag);
}
int layerFetch(sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
  return real(f)->pMethods->xFetch(real(f), offset, amount, out);
}
int layerUnfetch(sqlite3_file* f, sqlite3_int64 offset, void* page) {
  return real(f)->pMethods->xUnfetch(real(f), offset, page);
}

// The 3 is the table's version: it tells SQLite that the shared-memory calls (2) and the fetch
// calls (3) are present. The entries are positional and must keep the order of sqlite3_io_methods.
const sqlite3_io_methods kLayerMethods = {
    3,
    layerClose,
    layerRead,
    layerWrite,
    layerTruncate,
    layerSync,
    layerFileSize,
    layerLock,
    layerUnlock,
    layerCheckReservedLock,
    layerFileControl,
    layerSectorSize,
    layerDeviceCharacteristics,
    layerShmMap,
    layerShmLock,
    layerShmBarrier,
    layerShmUnmap,
    layerFetch,
    layerUnfetch,
};

int layerOpen(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags) {
  auto* realVfs = static_cast<sqlite3_vfs*>(vfs->pAppData);
  auto* layer = reinterpret_cast<LayerFile*>(file);
  // The usual file starts right after our struct, in the room that install() adds to szOsFile.
  // With a 16-byte LayerFile and a 120-byte usual file, SQLite allocates 136 bytes and real points
  // at byte 16.
  layer->real = reinterpret_cast<sqlite3_file*>(layer + 1);
  // Zeroed so that pMethods reads as null if the usual open fails before setting it.
  std::memset(layer->real, 0, static_cast<std::size_t>(realVfs->szOsFile));
  int rc = realVfs->xOpen(realVfs, name, layer->real, flags, outFlags);
  // SQLite calls xClose only on a file whose methods are set.
  file->pMethods = layer->real->pMethods ? &kLayerMethods : nullptr;
  return rc;
}

}  // namespace

void install() {
  static std::once_flag once;
  std::call_once(once, [] {
    // Lives as long as the process: SQLite keeps a pointer to it in its list of layers.
    static sqlite3_vfs layer = *sqlite3_vfs_find(nullptr);
    layer.zName = "rigway-full-disk";
    layer.szOsFile = static_cast<int>(sizeof(LayerFile)) + layer.szOsFile;
    // Looked up before registering: afterwards the default is this layer, and layerOpen() would
    // call itself without end.
    layer.pAppData = sqlite3_vfs_find(nullptr);
    layer.xOpen = layerOpen;
    // The 1 makes this layer the default for later opens.
    if (sqlite3_vfs_register(&layer, 1) == SQLITE_OK) layerInstalled = true;
  });
}

bool installed() {
  return layerInstalled;
}

void setFull(bool full) {
  diskFull = full;
}

bool full() {
  return diskFull;
}

// Counts over the whole process; freeing the disk does not reset it.
int refusals() {
  return refused;
}

}  // namespace engine::full_disk
