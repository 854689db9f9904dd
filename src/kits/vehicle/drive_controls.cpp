#include "kits/vehicle/drive_controls.h"

#include <algorithm>
#include <cmath>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "kits/vehicle/vehicle_settings.h"

namespace kits {

namespace {

constexpr float kStandstill = 0.5f;  // m/s

float keyboardAxis(const engine::Input& in, engine::Key a, engine::Key b, engine::Key c,
                   engine::Key d) {
  return (in.key(a) || in.key(b) ? 1.0f : 0.0f) - (in.key(c) || in.key(d) ? 1.0f : 0.0f);
}

}  // namespace

DriveControls DriveControls::fromPlayer(engine::World& world, float speed) {
  using engine::Key;
  DriveControls c;
  const MobileControls& m = vehicleSettings(world).mobileControls;
  c.steer = m.steer;
  c.throttle = m.throttle;
  c.brake = m.brake;
  if (const auto* in = world.service<engine::Input>()) {
    c.steer +=
        keyboardAxis(*in, Key::Right, Key::D, Key::Left, Key::A) + in->axis(engine::Axis::Steer);
    c.throttle = std::max({c.throttle, in->key(Key::Up) || in->key(Key::W) ? 1.0f : 0.0f,
                           in->axis(engine::Axis::Throttle)});
    c.brake = std::max({c.brake, in->key(Key::Down) || in->key(Key::S) ? 1.0f : 0.0f,
                        in->axis(engine::Axis::Brake)});
    c.handbrake = in->key(Key::LeftShift);
  }
  c.steer = std::clamp(c.steer, -1.0f, 1.0f);
  c.throttle = std::clamp(c.throttle, 0.0f, 1.0f);
  c.brake = std::clamp(c.brake, 0.0f, 1.0f);
  if (c.brake > 0 && c.throttle == 0 && speed < kStandstill) {
    c.throttle = -c.brake;
    c.brake = 0;
  } else if (c.throttle > 0 && speed < -kStandstill) {
    c.brake = c.throttle;
    c.throttle = 0;
  }
  return c;
}

}  // namespace kits
