/*
 * Keeps one VehicleSettings per world, added as a service on the first request, and picks the
 * driving preset by index, falling back to the first preset when the index is out of range.
 */
#include "kits/vehicle/vehicle_settings.h"

#include <memory>

#include "engine/core/world.h"
#include "kits/vehicle/truck_controller.h"

namespace kits {

VehicleSettings::VehicleSettings() : presets(defaultDrivingPresets()) {}

TruckController* VehicleSettings::currentPlayer() const {
  return activePlayer.get();
}

const DrivingPreset& VehicleSettings::activePreset(engine::Log& log) {
  if (behaviourIndex >= 0 && behaviourIndex < static_cast<int>(presets.size()))
    return presets[static_cast<std::size_t>(behaviourIndex)];
  // Remembers the last bad index, so asking again with the same one does not repeat the error.
  if (reportedIndex_ != behaviourIndex) {
    reportedIndex_ = behaviourIndex;
    log.errorf("vehicle behaviour index {} is out of range (there are {} presets); using {}",
               behaviourIndex, presets.size(), presets.empty() ? "defaults" : presets[0].name);
  }
  if (presets.empty()) presets = defaultDrivingPresets();
  return presets[0];
}

VehicleSettings& vehicleSettings(engine::World& world) {
  if (auto* s = world.service<VehicleSettings>()) return *s;
  return world.addService(std::make_unique<VehicleSettings>());
}

}  // namespace kits
