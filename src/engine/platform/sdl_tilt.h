// Fills the DeviceTilt service once a frame: from the first accelerometer SDL finds
// (SDL_SENSOR_ACCEL), read for a landscape screen, else from the mouse's horizontal place across
// the window (the left edge leans full left, the right edge full right).
#pragma once

namespace engine {

class DeviceTilt;
class Window;

class SdlTilt {
 public:
  // The roll that the window's edges stand for when the mouse stands in.
  static constexpr float kMouseRollRange = 30;

  SdlTilt();
  ~SdlTilt();
  SdlTilt(const SdlTilt&) = delete;
  SdlTilt& operator=(const SdlTilt&) = delete;

  bool hasAccelerometer() const { return sensor_ != nullptr; }
  void update(DeviceTilt& tilt, const Window& window);

  // Roll in degrees from an accelerometer reading (m/s^2, device axes) on a landscape screen;
  // `flipped` for a device turned the other way round.
  static float rollFromAcceleration(float x, float y, bool flipped);

 private:
  void* sensor_ = nullptr;  // SDL_Sensor
  bool sensorSystem_ = false;
  float lastMouseRoll_ = 0;
};

}  // namespace engine
