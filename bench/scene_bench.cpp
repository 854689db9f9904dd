// Loading a scene file of 2,000 objects, each with a placement and two components.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "engine/core/world.h"
#include "engine/data/scene_loader.h"

namespace {

// Returns the folder rather than the file, because the loader takes the two separately. The stream
// closes on return, so the whole text is on disk before anyone reads it.
std::filesystem::path writeScene(int objects) {
  auto dir = std::filesystem::temp_directory_path() / "rigway-scene-bench";
  std::filesystem::create_directories(dir);
  std::ofstream out(dir / "big.json");
  out << "{\"objects\": [";
  for (int i = 0; i < objects; ++i) {
    if (i) out << ",";
    // Objects stand on a grid 50 wide: number 1999 is at (49, 0, 39), turned by 199 degrees.
    out << "{\"id\": \"o" << i << "\", \"name\": \"Box" << i << "\", \"position\": [" << i % 50
        << ", 0, " << i / 50 << "], \"rotation\": [0, " << i % 360 << ", 0],"
        << " \"components\": [{\"type\": \"MeshRenderer\", \"fields\": {\"shape\": \"box\", "
           "\"color\": [0.5, 0.5, 0.5]}}, {\"type\": \"BoxCollider\", \"fields\": {\"size\": "
           "[1, 1, 1]}}]}";
  }
  out << "]}";
  return dir;
}

void BM_LoadSceneOf2000Objects(benchmark::State& state) {
  auto dir = writeScene(static_cast<int>(state.range(0)));
  engine::Log log;
  log.setStderr(false);
  engine::World world(log);
  engine::SceneLoader loader(world, engine::SceneLoadOptions{dir, nullptr});
  for (auto _ : state) {
    std::string error;
    auto scene = loader.load("big.json", 1, error);
    if (!scene) state.SkipWithError(error.c_str());
    // Throwing the scene away is left out of the time, yet has to happen on each pass so that
    // loaded scenes don't pile up.
    state.PauseTiming();
    world.discardScene(std::move(scene));
    state.ResumeTiming();
  }
  // Counts objects rather than loads, so the report also gives objects per second.
  state.SetItemsProcessed(state.iterations() * state.range(0));
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_LoadSceneOf2000Objects)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace
