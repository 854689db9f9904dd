/*
 * Resolves a named operation on the target each time this object is enabled or disabled and calls
 * it under the world's guard, logging a binding that does not fit.
 */
#include "engine/ui/enable_calls.h"

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/ui_binding.h"

namespace engine {

RIGWAY_REGISTER_COMPONENT(EnableCalls)

void EnableCalls::describe(TypeBuilder<EnableCalls>& t) {
  t.field("target", &EnableCalls::target);
  t.field("targetType", &EnableCalls::targetType);
  t.field("onEnable", &EnableCalls::onEnable);
  t.field("onDisable", &EnableCalls::onDisable);
}

void EnableCalls::OnEnable() {
  call(onEnable);
}

void EnableCalls::OnDisable() {
  call(onDisable);
}

void EnableCalls::call(const std::string& method) {
  // An empty name means nothing is wired for this side, which is no error.
  if (method.empty()) return;
  BoundOp bound;
  std::string error = resolveBinding(target.get(), targetType, method, bound);
  // The operation is looked at only after it resolved. One that takes an argument is refused,
  // since there is no field to supply it.
  if (error.empty() && bound.op->arg != ArgKind::None)
    error = targetType + "." + method + " takes an argument";
  if (!error.empty()) {
    world().log().errorf("EnableCalls on '{}': {}", gameObject().name(), error);
    return;
  }
  world().guard(bound.component, fmt::format("'{}' -> {}", gameObject().name(), method),
                [&] { bound.op->call(*bound.component, OpArg{}); });
}

}  // namespace engine
