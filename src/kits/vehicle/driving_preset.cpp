#include "kits/vehicle/driving_preset.h"

namespace kits {

std::vector<DrivingPreset> defaultDrivingPresets() {
  std::vector<DrivingPreset> presets(4);
  // A loaded truck: soft springs that let the body lean and squat, gentle steering, a lazy
  // engine. The stunt set has a little more of everything for the ramps.
  presets[0] = {"Simulation", 2.9f, 7.5f, 1.4f, 70, 32, 1.0f, 0.5f, 14, 2.6f, 3.2f, 24};
  presets[1] = {"Arcade", 4.2f, 9.0f, 1.8f, 110, 34, 0.15f, 8, 16, 3.0f, 3.6f, 28};
  presets[2] = {"Offroad", 3.6f, 7.0f, 1.6f, 80, 34, 0.3f, 5, 12, 2.4f, 3.0f, 22};
  presets[3] = {"Stunt", 3.05f, 8.0f, 1.7f, 90, 34, 0.8f, 1.5f, 16, 3.0f, 3.6f, 26};
  return presets;
}

}  // namespace kits
