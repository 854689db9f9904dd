/*
 * Reads the scene list into entries and builds scenes by their position in it. load() has to
 * succeed first: until then the list is empty, so build() refuses every index and checkAll()
 * succeeds without building anything. Each build() makes its own SceneLoader and passes that
 * loader's error text through unchanged.
 */
#include "engine/data/scene_catalogue.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

namespace engine {

using nlohmann::json;

SceneCatalogue::SceneCatalogue(SceneLoadOptions options) : options_(std::move(options)) {}

bool SceneCatalogue::load(std::string& error) {
  const std::string file = "catalogue.json";
  std::ifstream in(options_.sceneRoot / file, std::ios::binary);
  if (!in) {
    error = (options_.sceneRoot / file).string() + ": cannot be read";
    return false;
  }
  std::stringstream text;
  text << in.rdbuf();
  json doc;
  try {
    doc = json::parse(text.str());
  } catch (const json::parse_error& e) {
    error = file + ": (document): not valid JSON: " + e.what();
    return false;
  }
  if (!doc.is_object() || !doc.contains("scenes") || !doc["scenes"].is_array()) {
    error = file + ": (document): expected {\"scenes\": [...]}";
    return false;
  }
  // Built aside, so that a bad entry half-way down never leaves a catalogue cut short.
  std::vector<Entry> entries;
  const json& list = doc["scenes"];
  for (std::size_t i = 0; i < list.size(); ++i) {
    const json& e = list[i];
    std::string where = file + ": /scenes/" + std::to_string(i);
    // A missing "name" is accepted and becomes an empty string. contains() has to come before []
    // because e is const, and reading an absent key that way is undefined.
    if (!e.is_object() || !e.contains("file") || !e["file"].is_string() ||
        (e.contains("name") && !e["name"].is_string())) {
      error = where + ": expected {\"name\": ..., \"file\": ...}";
      return false;
    }
    entries.push_back(Entry{e.value("name", std::string()), e["file"].get<std::string>()});
  }
  // A failed reload returns before this point, so the earlier entries and their build indices stay
  // in use.
  entries_ = std::move(entries);
  return true;
}

std::unique_ptr<Scene> SceneCatalogue::build(World& world, int buildIndex, std::string& error) {
  // With three scenes, 0 to 2 pass while -1 and 3 are refused, so the cast below never sees a
  // negative index.
  if (buildIndex < 0 || buildIndex >= sceneCount()) {
    error = "no scene with build index " + std::to_string(buildIndex);
    return nullptr;
  }
  SceneLoader loader(world, options_);
  const Entry& entry = entries_.at(static_cast<std::size_t>(buildIndex));
  return loader.load(entry.file, buildIndex, error);
}

bool SceneCatalogue::checkAll(World& world, std::string& error) {
  for (int i = 0; i < sceneCount(); ++i) {
    auto scene = build(world, i, error);
    if (!scene) return false;
    world.discardScene(std::move(scene));
  }
  return true;
}

}  // namespace engine
