// The scene loader is handed any bytes as a scene file, with the game's own component types
// and level files to include: it must build the scene or refuse it whole, never crash, and a
// refusal must name the file it comes from, in plain text.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/audio/audio_clips.h"
#include "engine/core/world.h"
#include "engine/data/scene_loader.h"
#include "engine/log/log.h"
#include "fuzz_support.h"

namespace fs = std::filesystem;

namespace {

struct Bench {
  Bench() : world(log) {
    // A World knows every component type linked in, the game's own included.
    log.setStderr(false);
    // The real level files sit beside the fuzzed one, so its includes can reach them.
    root = fuzz_support::scratchFolder() / "scenes";
    fs::create_directories(root);
    std::error_code ec;
    fs::create_directory_symlink(fs::path(RIGWAY_SOURCE_DIR) / "assets" / "scenes" / "levels",
                                 root / "levels", ec);
    options.sceneRoot = root;
    options.loadClip = [this](const std::string& path, std::string& error) {
      return clips.get(path, error);
    };
  }

  engine::Log log;
  engine::World world;
  engine::AudioClips clips{fs::path(RIGWAY_SOURCE_DIR) / "assets"};
  fs::path root;
  engine::SceneLoadOptions options;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Bench bench;
  fuzz_support::writeBytes(bench.root / "fuzz.json", data, size);
  engine::SceneLoader loader(bench.world, bench.options);
  std::string error;
  auto scene = loader.load("fuzz.json", 1, error);
  fuzz_support::say(scene ? "built" : error);
  if (scene) {
    bench.world.discardScene(std::move(scene));
    return 0;
  }
  if (error.rfind("fuzz.json: ", 0) != 0 && error.rfind("levels/", 0) != 0)
    fuzz_support::broken("a refusal that names no file: " + error);
  if (!fuzz_support::plainText(error)) fuzz_support::broken("raw bytes in a refusal: " + error);
  return 0;
}
