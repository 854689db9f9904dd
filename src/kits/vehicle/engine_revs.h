// How fast a truck's engine turns, for its sound: a gearbox of six ratios that shifts up as the
// road speed climbs each band and down again below it (with a margin, so it does not hunt), and
// an engine that picks up revs under throttle. Only the sound listens to it: the drive itself
// stays the vehicle rig's.
#pragma once

namespace kits {

class EngineRevs {
 public:
  static constexpr float kIdleRpm = 650;
  static constexpr float kShiftRpm = 2100;

  // Moves on by `dt` seconds at `speed` m/s (either way) with `throttle` 0..1.
  void update(float speed, float throttle, float dt);

  float rpm() const { return rpm_; }
  int gear() const { return gear_; }  // 1..6
  // Playback speed of the engine clip, recorded at idle: 1 at idle, about 1.6 at the shift.
  float pitch() const { return 0.75f + 0.25f * rpm_ / kIdleRpm; }

 private:
  float targetRpm(float speed, float throttle) const;

  float rpm_ = kIdleRpm;
  int gear_ = 1;
};

}  // namespace kits
