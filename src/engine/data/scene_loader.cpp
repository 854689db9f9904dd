/*
 * Runs the two passes of a scene load, objects first and field values second, and turns an
 * exception from either into a null result with one error line.
 */
#include "engine/data/scene_loader.h"

#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/data/scene_builder.h"

namespace engine {

SceneLoader::SceneLoader(World& world, SceneLoadOptions options)
    : world_(world), options_(std::move(options)) {}

std::unique_ptr<Scene> SceneLoader::load(const std::string& file, int buildIndex,
                                         std::string& error) {
  // Made outside the try block so that both handlers can still hand the half-built scene to the
  // world.
  auto scene = std::make_unique<Scene>(world_, buildIndex, file);
  try {
    SceneBuilder builder(world_, options_, *scene);
    builder.buildFile(file);
    builder.resolveFields();
  } catch (const SceneError& e) {
    error = e.text();
    world_.discardScene(std::move(scene));
    return nullptr;
  } catch (const std::exception& e) {
    error = file + ": " + e.what();
    world_.discardScene(std::move(scene));
    return nullptr;
  }
  return scene;
}

}  // namespace engine
