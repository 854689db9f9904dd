// The example of docs/ARCHITECTURE.md, "Adding a component", built exactly as it says: a lamp
// that blinks. It shows its `lamp` for `period` seconds of game time, hides it as long, and so
// on; `Blink`, which a button can call, starts the blinking over with the lamp shown.
#pragma once

#include "engine/core/component.h"
#include "engine/data/type_builder.h"

namespace guide_example {

class Beacon : public engine::Component {
  RIGWAY_COMPONENT(Beacon)
 public:
  static void describe(engine::TypeBuilder<Beacon>& t);

  engine::Live<engine::GameObject> lamp;
  float period = 0.5f;

  void Start() override;
  void Blink();

 private:
  engine::Task blinking();
};

}  // namespace guide_example
