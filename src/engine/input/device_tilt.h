// How far the player leans the device to the left or right, as a World service that the tilt
// steering reads. The windowed layer fills it every frame: from SDL's accelerometer where the
// machine has one, else from the mouse's place across the window, so a desktop can try the
// tilt scheme. Nothing fills it in headless runs; tests set it.
#pragma once

namespace engine {

class DeviceTilt {
 public:
  enum class Source { None, Accelerometer, Mouse };

  // Degrees of roll, positive leaning right.
  void set(float rollDegrees, Source source) {
    roll_ = rollDegrees;
    source_ = source;
  }
  float rollDegrees() const { return roll_; }
  Source source() const { return source_; }
  bool available() const { return source_ != Source::None; }

 private:
  float roll_ = 0;
  Source source_ = Source::None;
};

}  // namespace engine
