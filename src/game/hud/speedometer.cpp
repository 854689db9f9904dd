/*
 * Reads the active player truck's speed each frame, eases one shared value, shown_, towards it,
 * and draws both the needle and the figures from that value so they agree.
 */
#include "game/hud/speedometer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/text.h"
#include "kits/vehicle/truck_controller.h"
#include "kits/vehicle/vehicle_settings.h"

namespace game {

namespace {
constexpr float kMsToKmh = 3.6f;
constexpr float kNeedleRate = 8;  // per second: how quickly the needle catches the speed
}  // namespace

RIGWAY_REGISTER_COMPONENT(Speedometer)

void Speedometer::describe(engine::TypeBuilder<Speedometer>& t) {
  t.field("needle", &Speedometer::needle);
  t.field("speedText", &Speedometer::speedText);
  t.field("topSpeed", &Speedometer::topSpeed);
  t.field("sweep", &Speedometer::sweep);
  t.field("shownSpeed", &Speedometer::shown_);
}

// The share is clamped, so the needle stops at either end. With the defaults, 0 km/h gives -135
// degrees, 70 gives 0 and 140 or more gives 135.
float Speedometer::needleAngle(float kmh) const {
  float share = topSpeed > 0 ? std::clamp(kmh / topSpeed, 0.0f, 1.0f) : 0.0f;
  return -sweep + 2 * sweep * share;
}

void Speedometer::Update() {
  const kits::TruckController* truck = kits::vehicleSettings(world()).activePlayer.get();
  float kmh = truck ? std::fabs(truck->speed()) * kMsToKmh : 0.0f;
  float dt = static_cast<float>(world().deltaTime());
  // The exponential makes the easing independent of frame rate: 0.1 s closes about 55% of the gap,
  // in one frame or several.
  shown_ += (kmh - shown_) * (1.0f - std::exp(-kNeedleRate * dt));
  if (auto* n = needle.get())
    n->transform().setLocalRotation(engine::Quat::euler({0, 0, -needleAngle(shown_)}));
  if (auto* t = speedText.get()) t->setText(std::to_string(static_cast<int>(std::lround(shown_))));
}

}  // namespace game
