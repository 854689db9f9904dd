/*
 * Looks up the component and operation a binding names, checking the parts in order so that the
 * message tells the first one missing.
 */
#include "engine/ui/ui_binding.h"

#include <fmt/format.h>

#include "engine/core/game_object.h"

namespace engine {

std::string resolveBinding(GameObject* target, const std::string& typeName,
                           const std::string& method, BoundOp& out) {
  // Cleared first, so a failed lookup leaves both pointers null.
  out = {};
  if (!target) return "no target object";
  if (typeName.empty()) return "no target type on '" + target->name() + "'";
  if (method.empty()) return "no operation named for " + typeName;
  for (const auto& c : target->components()) {
    // The first component of that type decides, even if another follows.
    if (c->typeName() != typeName) continue;
    const OpInfo* op = c->typeInfo().op(method);
    if (!op) return fmt::format("{} has no operation '{}'", typeName, method);
    out = {c.get(), op};
    return {};
  }
  return "object '" + target->name() + "' has no " + typeName;
}

}  // namespace engine
