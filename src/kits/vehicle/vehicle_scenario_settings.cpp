// The vehicle package's `config` keys for scripted play: the handling preset and the control
// scheme, set on the world's VehicleSettings before or during a run.
#include <charconv>
#include <string>

#include "engine/script/scenario_extensions.h"
#include "kits/vehicle/vehicle_settings.h"

namespace kits {
namespace {

std::string setBehaviour(engine::World& world, const std::string& value) {
  int index = 0;
  auto [p, ec] = std::from_chars(value.data(), value.data() + value.size(), index);
  if (value.empty() || ec != std::errc() || p != value.data() + value.size())
    return "vehicle.behaviour takes a preset index";
  vehicleSettings(world).behaviourIndex = index;
  return {};
}

std::string setScheme(engine::World& world, const std::string& value) {
  auto& settings = vehicleSettings(world);
  if (value == "wheel")
    settings.controlScheme = ControlScheme::SteeringWheel;
  else if (value == "tilt")
    settings.controlScheme = ControlScheme::GyroTilt;
  else if (value == "buttons")
    settings.controlScheme = ControlScheme::TouchButtons;
  else
    return "vehicle.scheme is wheel, tilt or buttons";
  return {};
}

}  // namespace
}  // namespace kits

RIGWAY_SCENARIO_SETTING("vehicle.behaviour", kits::setBehaviour)
RIGWAY_SCENARIO_SETTING("vehicle.scheme", kits::setScheme)
