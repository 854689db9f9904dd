// A pass-through checkpoint marker: the truck entering it saves "setcheck" = 1 and the marker
// removes its whole object 0.3 s later. It does not answer the respawn request.
#pragma once

#include "engine/core/component.h"
#include "engine/data/type_builder.h"

namespace game {

class Checkpnt : public engine::Component {
  RIGWAY_COMPONENT(Checkpnt)
 public:
  static void describe(engine::TypeBuilder<Checkpnt>& t);

  static constexpr double kRemoveDelay = 0.3;

  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  engine::Task DestroyCheckpointAfterDelay(double delay);
};

}  // namespace game
