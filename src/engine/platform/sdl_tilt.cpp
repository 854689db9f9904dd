#include "engine/platform/sdl_tilt.h"

#include <algorithm>
#include <cmath>

#include <SDL2/SDL.h>

#include "engine/input/device_tilt.h"
#include "engine/platform/window.h"

namespace engine {

namespace {
// Below this share of gravity in the screen's plane the device lies flat and has no roll.
constexpr float kFlatShare = 0.2f;
}  // namespace

SdlTilt::SdlTilt() {
  sensorSystem_ = SDL_InitSubSystem(SDL_INIT_SENSOR) == 0;
  if (!sensorSystem_) return;
  for (int i = 0; i < SDL_NumSensors(); ++i) {
    if (SDL_SensorGetDeviceType(i) != SDL_SENSOR_ACCEL) continue;
    sensor_ = SDL_SensorOpen(i);
    if (sensor_) break;
  }
}

SdlTilt::~SdlTilt() {
  if (sensor_) SDL_SensorClose(static_cast<SDL_Sensor*>(sensor_));
  if (sensorSystem_) SDL_QuitSubSystem(SDL_INIT_SENSOR);
}

float SdlTilt::rollFromAcceleration(float x, float y, bool flipped) {
  // In landscape the device's +X axis points up the screen and +Y to its left; leaning the
  // device to the right swings "up" (the reading) from +X towards +Y.
  if (flipped) {
    x = -x;
    y = -y;
  }
  if (std::hypot(x, y) < SDL_STANDARD_GRAVITY * kFlatShare) return 0;
  return std::atan2(y, x) * kRadToDeg;
}

void SdlTilt::update(DeviceTilt& tilt, const Window& window) {
  if (sensor_) {
    float v[3] = {0, 0, 0};
    if (SDL_SensorGetData(static_cast<SDL_Sensor*>(sensor_), v, 3) == 0) {
      bool flipped = SDL_GetDisplayOrientation(0) == SDL_ORIENTATION_LANDSCAPE_FLIPPED;
      tilt.set(rollFromAcceleration(v[0], v[1], flipped), DeviceTilt::Source::Accelerometer);
      return;
    }
  }
  Vec2 size = window.size();
  int x = 0, y = 0;
  SDL_GetMouseState(&x, &y);
  // Outside the window the mouse says nothing; the last lean holds.
  if (SDL_GetMouseFocus() && size.x > 0) {
    float across = std::clamp(static_cast<float>(x) / size.x, 0.0f, 1.0f);
    lastMouseRoll_ = (across * 2 - 1) * kMouseRollRange;
  }
  tilt.set(lastMouseRoll_, DeviceTilt::Source::Mouse);
}

}  // namespace engine
