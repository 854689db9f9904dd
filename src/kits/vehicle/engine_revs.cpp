#include "kits/vehicle/engine_revs.h"

#include <algorithm>
#include <cmath>

namespace kits {

namespace {

// Road speed (m/s) at the shift revs in each gear.
constexpr float kGearTop[6] = {4.5f, 8, 12, 17, 23, 1e9f};
// Below this share of the gear beneath's top speed the box shifts down.
constexpr float kDownShare = 0.8f;
// Revs per second the engine can gain or lose.
constexpr float kRevRate = 2600;

}  // namespace

float EngineRevs::targetRpm(float speed, float throttle) const {
  float top = kGearTop[gear_ - 1];
  if (gear_ == 6) top = kGearTop[4] * 1.35f;
  float share = std::clamp(speed / top, 0.0f, 1.1f);
  float rpm = kIdleRpm + (kShiftRpm - kIdleRpm) * share;
  // Under load the engine sits a little above what the road speed alone would give.
  return rpm + 180 * std::clamp(throttle, 0.0f, 1.0f);
}

void EngineRevs::update(float speed, float throttle, float dt) {
  speed = std::fabs(speed);
  if (gear_ < 6 && speed > kGearTop[gear_ - 1]) ++gear_;
  while (gear_ > 1 && speed < kGearTop[gear_ - 2] * kDownShare)
    --gear_;
  float want = targetRpm(speed, throttle);
  float step = kRevRate * std::max(0.0f, dt);
  rpm_ = std::fabs(want - rpm_) <= step ? want : rpm_ + std::copysign(step, want - rpm_);
}

}  // namespace kits
