// What the engine knows of a component class: the name the scene files spell, its fields
// (instance and class-wide) and its operations by name. Scene loading, buttons, sliders, timed
// calls and the scenario driver all go through this table.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/field_value.h"

namespace engine {

class Component;

struct FieldInfo {
  std::string name;
  FieldType type;
  bool classWide = false;
  std::function<FieldValue(const Component*)> get;
  // Returns an empty string on success, else what is wrong with the value.
  std::function<std::string(Component*, const FieldValue&)> set;
};

enum class ArgKind { None, Int, Float, String };

struct OpArg {
  ArgKind kind = ArgKind::None;
  int i = 0;
  float f = 0;
  std::string s;
};

struct OpInfo {
  std::string name;
  ArgKind arg = ArgKind::None;
  std::function<void(Component&, const OpArg&)> call;
};

struct TypeInfo {
  std::string name;
  std::function<std::unique_ptr<Component>()> create;
  std::vector<FieldInfo> fields;
  std::vector<OpInfo> ops;
  // False when the class has no Update of its own: its components never join the frame's list.
  bool updates = true;

  const FieldInfo* field(const std::string& fieldName) const;
  const OpInfo* op(const std::string& opName) const;
  // The class-wide `Instance` slot, when the class publishes one and it is live.
  Component* instance() const;
};

// Parses an argument for an operation of the given kind; false when the text does not fit.
bool parseOpArg(ArgKind kind, const std::string& text, OpArg& out);
const char* argKindName(ArgKind kind);

class TypeRegistry {
 public:
  void add(const TypeInfo& info);
  template <class T>
  void add() {
    add(T::staticType());
  }
  const TypeInfo* find(const std::string& name) const;
  std::vector<std::string> names() const;

 private:
  std::map<std::string, const TypeInfo*> types_;
};

// Every component class that registers itself (RIGWAY_REGISTER_COMPONENT in its own .cpp file),
// whichever module it lives in; the libraries are linked whole so that none is left out. A World
// starts with all of them.
bool linkComponentType(const TypeInfo& (*staticType)());
void addLinkedTypes(TypeRegistry& registry);

}  // namespace engine
