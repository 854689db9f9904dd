// Builds a scene from its JSON file. A scene file holds a list of objects; an object holds its
// name, tag, active flag, placement, components with their field values, and children. Other
// files can be spliced in with {"include": "path"} wherever an object may stand, so that each
// level can live in a file of its own. References to objects and components go by id:
// {"ref": "someId"}. A file that is not valid is refused whole, with one error naming the file,
// the JSON pointer of the bad value and what is wrong.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace engine {

class AudioClip;
class Scene;
class World;

using ClipLoader =
    std::function<std::shared_ptr<AudioClip>(const std::string& path, std::string& error)>;

struct SceneLoadOptions {
  // Folder against which scene files and includes are named.
  std::filesystem::path sceneRoot;
  ClipLoader loadClip;
};

class SceneLoader {
 public:
  SceneLoader(World& world, SceneLoadOptions options);

  // Builds the scene without waking it; null and `error` set when the file is not valid.
  std::unique_ptr<Scene> load(const std::string& file, int buildIndex, std::string& error);

 private:
  World& world_;
  SceneLoadOptions options_;
};

}  // namespace engine
