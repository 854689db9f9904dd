// Resolves the references a scenario names: `Type.field` and `Type.field[i]` (a field of the live
// instance of a component type), `#Name` (the first object of that name, active or not) and
// `#Name.Type.field`. A field that holds an object or component reference resolves to its target
// too, so `expect visible UIController.Gameover true` reads the panel the field points at.
#pragma once

#include <string>

#include "engine/core/field_value.h"
#include "engine/core/type_info.h"

namespace engine {

class Component;
class GameObject;
class World;

struct ResolvedRef {
  // The object named, or the object of the component named; null for plain values.
  GameObject* object = nullptr;
  Component* component = nullptr;
  // Set when the reference goes through a field.
  Component* owner = nullptr;
  const FieldInfo* field = nullptr;
  int index = -1;
  FieldValue value;
};

class ScenarioRefs {
 public:
  explicit ScenarioRefs(World& world) : world_(world) {}

  // False with `error` when the reference names nothing.
  bool resolve(const std::string& ref, ResolvedRef& out, std::string& error) const;
  // The class's published instance when live, else the first such component in the loaded
  // scenes, active or not.
  Component* liveInstance(const TypeInfo& type) const;
  Component* firstOfType(const std::string& typeName, bool includeInactive) const;
  Component* componentOn(const GameObject& object, const std::string& typeName) const;
  // Writes the scenario's text into the field the reference names.
  bool assign(const ResolvedRef& ref, const std::string& text, std::string& error) const;

 private:
  bool resolveNamed(const std::string& ref, ResolvedRef& out, std::string& error) const;
  bool resolveField(Component* owner, const TypeInfo& type, const std::string& fieldPart,
                    ResolvedRef& out, std::string& error) const;
  bool parseValue(const FieldType& type, const std::string& text, FieldValue& out,
                  std::string& error) const;

  World& world_;
};

}  // namespace engine
