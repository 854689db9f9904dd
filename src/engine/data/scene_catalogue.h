// The scenes of the game by build index, read from scenes/catalogue.json:
//   {"scenes": [{"name": "splash", "file": "splash.json"}, ...]}
// The position in the list is the build index.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/data/scene_loader.h"

namespace engine {

class SceneCatalogue : public SceneSource {
 public:
  struct Entry {
    std::string name;
    std::string file;
  };

  explicit SceneCatalogue(SceneLoadOptions options);

  // Reads catalogue.json from the scene folder; false with `error` when it is not valid.
  bool load(std::string& error);
  const std::vector<Entry>& entries() const { return entries_; }

  int sceneCount() const override { return static_cast<int>(entries_.size()); }
  std::unique_ptr<Scene> build(World& world, int buildIndex, std::string& error) override;

  // Builds every scene once and throws it away; false with the first error.
  bool checkAll(World& world, std::string& error);

 private:
  SceneLoadOptions options_;
  std::vector<Entry> entries_;
};

}  // namespace engine
