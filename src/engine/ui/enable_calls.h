// Calls an operation by name on a component of a target object when this object is shown, and
// another when it is hidden: scene wiring for what should start and stop with a panel (the
// loading panel's truck that rides the bar while the panel is up). Either name may be empty.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/live.h"
#include "engine/data/type_builder.h"

namespace engine {

class EnableCalls : public Component {
  RIGWAY_COMPONENT(EnableCalls)
 public:
  static void describe(TypeBuilder<EnableCalls>& t);

  Live<GameObject> target;
  std::string targetType;
  std::string onEnable;
  std::string onDisable;

  void OnEnable() override;
  void OnDisable() override;

 private:
  void call(const std::string& method);
};

}  // namespace engine
