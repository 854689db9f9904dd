// The vehicle package's settings, one per World: sound levels, the control scheme, the handling
// preset and which truck is the player's.
#pragma once

#include <climits>
#include <vector>

#include "engine/core/live.h"
#include "kits/vehicle/driving_preset.h"
#include "kits/vehicle/mobile_controls.h"

namespace engine {
class Log;
class World;
}  // namespace engine

namespace kits {

class TruckController;

enum class ControlScheme { SteeringWheel, GyroTilt, TouchButtons };

class VehicleSettings {
 public:
  using ControlScheme = kits::ControlScheme;

  VehicleSettings();

  // 0 silent, 4 full.
  float maxCrashSoundVolume = 4;
  ControlScheme controlScheme = ControlScheme::SteeringWheel;
  int behaviourIndex = 0;
  std::vector<DrivingPreset> presets;
  MobileControls mobileControls;
  engine::Live<TruckController> activePlayer;

  // The player truck enabled last; it stays the one while hidden, so it can still be silenced.
  TruckController* currentPlayer() const;
  // The preset behaviourIndex names, else preset 0 (saying so once per bad index).
  const DrivingPreset& activePreset(engine::Log& log);

 private:
  int reportedIndex_ = INT_MIN;
};

// The world's settings, made on first use.
VehicleSettings& vehicleSettings(engine::World& world);

}  // namespace kits
