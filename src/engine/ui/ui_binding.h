// Widgets call game code by name: a target object, the type name of one of its components and
// the name of an operation that component registered. This resolves such a binding.
#pragma once

#include <string>

#include "engine/core/type_info.h"

namespace engine {

class Component;
class GameObject;

struct BoundOp {
  Component* component = nullptr;
  const OpInfo* op = nullptr;
};

// Empty on success, else what is missing, worded for an error line.
std::string resolveBinding(GameObject* target, const std::string& typeName,
                           const std::string& method, BoundOp& out);

}  // namespace engine
