// The work of one scene load: parses the files, creates the objects and components, and then
// sets the fields, once every id is known.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/field_value.h"
#include "engine/data/scene_loader.h"

namespace engine {

class Component;
class GameObject;
struct FieldInfo;

// Thrown inside the builder only; the loader turns it into the one error line.
struct SceneError {
  std::string file;
  std::string pointer;
  std::string problem;
  std::string text() const;
};

class SceneBuilder {
 public:
  SceneBuilder(World& world, const SceneLoadOptions& options, Scene& scene);
  void buildFile(const std::string& file);
  void resolveFields();

 private:
  struct Source {
    std::string file;
    std::string pointer;
  };
  struct PendingFields {
    Component* component;
    nlohmann::json fields;  // moved out of the document, which goes once its objects are built
    Source where;
  };

  std::shared_ptr<nlohmann::json> readFile(const std::string& file, const Source& from);
  // A scene or included file holds "name" and "objects" and nothing else.
  void checkFileKeys(const nlohmann::json& doc, const std::string& file) const;
  // A JSON number as a float, refused when a float cannot hold it.
  float floatOf(const nlohmann::json& number, const Source& where) const;
  // The numbers of a JSON list, each checked.
  std::vector<float> numbersOf(const nlohmann::json& list, const Source& where) const;
  void buildObjects(nlohmann::json& list, GameObject* parent, const Source& where, int depth);
  void buildObject(nlohmann::json& obj, GameObject* parent, const Source& where, int depth);
  void buildComponents(GameObject& object, nlohmann::json& list, const Source& where);
  void applyPlacement(GameObject& object, const nlohmann::json& obj, const Source& where);
  void registerId(const nlohmann::json& holder, const Source& where, GameObject* object,
                  Component* component);
  FieldValue convert(const FieldType& type, const nlohmann::json& value, const Source& where);
  // Vec2, Vec3, Quat (3 Euler angles or 4 numbers) and Color (3 or 4 numbers).
  FieldValue convertNumbers(const FieldType& type, const nlohmann::json& value,
                            const Source& where) const;
  // {"ref": id} or null, for an object or component field.
  FieldValue convertReference(const FieldType& type, const nlohmann::json& value,
                              const Source& where) const;
  FieldValue convertClip(const nlohmann::json& value, const Source& where) const;
  [[noreturn]] void fail(const Source& where, const std::string& problem) const;

  World& world_;
  const SceneLoadOptions& options_;
  Scene& scene_;
  std::map<std::string, GameObject*> objectIds_;
  std::map<std::string, Component*> componentIds_;
  std::vector<PendingFields> pending_;
  std::vector<std::string> includeStack_;
};

}  // namespace engine
