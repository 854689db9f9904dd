// Cost of one setting written to and read from the SQLite store, as the game pays it: a write
// goes to the file at once, a read comes from memory.
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "engine/log/log.h"
#include "engine/store/sqlite_store.h"

namespace {

class BenchFolder {
 public:
  BenchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "rigway-bench-XXXXXX").string();
    if (mkdtemp(pattern.data())) path_ = pattern;
  }
  ~BenchFolder() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// A store of its own in a fresh folder, for as long as one benchmark runs.
struct BenchStore {
  BenchFolder folder;
  engine::Log log;
  std::unique_ptr<engine::SqliteStore> store;
  explicit BenchStore(benchmark::State& state) {
    log.setStderr(false);
    store = engine::SqliteStore::open(folder.path() / "prefs.sqlite", log).store;
    if (!store) state.SkipWithError("cannot open a store in the temp folder");
  }
};

void BM_SqliteStoreSetInt(benchmark::State& state) {
  BenchStore bench(state);
  if (!bench.store) return;
  int value = 0;
  // A new value each time: writing the value already held never reaches the disk.
  for (auto _ : state)
    bench.store->setInt("bench.score", ++value);
}
BENCHMARK(BM_SqliteStoreSetInt);

void BM_SqliteStoreGetInt(benchmark::State& state) {
  BenchStore bench(state);
  if (!bench.store) return;
  bench.store->setInt("bench.score", 42);
  for (auto _ : state)
    benchmark::DoNotOptimize(bench.store->getInt("bench.score"));
}
BENCHMARK(BM_SqliteStoreGetInt);

}  // namespace
