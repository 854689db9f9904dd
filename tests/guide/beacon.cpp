/*
 * Blinks a lamp through an endless task that Start and Blink both set going.
 */
#include "beacon.h"

#include "engine/core/game_object.h"

namespace guide_example {

RIGWAY_REGISTER_COMPONENT(Beacon)

void Beacon::describe(engine::TypeBuilder<Beacon>& t) {
  t.field("lamp", &Beacon::lamp);
  t.field("period", &Beacon::period);
  t.op("Blink", &Beacon::Blink);
}

void Beacon::Start() {
  Blink();
}

void Beacon::Blink() {
  // Without this, each further Blink would add another loop switching the same lamp.
  stopAllTasks();
  startTask(blinking());
}

engine::Task Beacon::blinking() {
  for (bool on = true;; on = !on) {
    if (lamp) lamp->setActive(on);
    co_await engine::Seconds(period);
  }
}

}  // namespace guide_example
