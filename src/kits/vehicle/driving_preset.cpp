#include "kits/vehicle/driving_preset.h"

namespace kits {

std::vector<DrivingPreset> defaultDrivingPresets() {
  std::vector<DrivingPreset> presets(4);
  presets[0] = {"Simulation", 5.5f, 8.5f, 1.5f, 80, 30, 0.05f, 8, 30, 4.0f, 5.0f, 26};
  presets[1] = {"Arcade", 8.0f, 11.0f, 2.0f, 140, 34, 0.04f, 10, 34, 4.2f, 5.2f, 32};
  presets[2] = {"Offroad", 6.0f, 8.0f, 1.8f, 90, 32, 0.05f, 6, 22, 3.2f, 4.2f, 22};
  presets[3] = {"Stunt", 11.0f, 12.0f, 2.2f, 180, 36, 0.03f, 12, 40, 4.6f, 5.6f, 38};
  return presets;
}

}  // namespace kits
