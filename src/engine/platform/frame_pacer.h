// Holds the windowed game to a frame rate, so a still menu does not draw as fast as the machine
// can (which on a software renderer means every core busy for the same picture). Where vsync
// works, the swap itself waits for the display and the pacer stays out of the way; where it does
// not (a virtual display, a driver that ignores the swap interval), the pacer sleeps the rest of
// each frame's share of the second.
#pragma once

namespace engine {

class FramePacer {
 public:
  // A swap that takes longer than this has waited for the display.
  static constexpr double kSwapWaitedSeconds = 0.002;

  // `framesPerSecond` <= 0 paces nothing.
  explicit FramePacer(double framesPerSecond = 60);
  void setRate(double framesPerSecond);
  double period() const { return period_; }

  // After a frame's swap, at `now` (seconds on a steady clock), with the swap having taken
  // `swapSeconds`: how long to sleep before the next frame. A frame that ran late starts the
  // count afresh instead of rushing the ones after it to catch up.
  double afterFrame(double now, double swapSeconds);

 private:
  double period_ = 0;
  double deadline_ = 0;
  bool started_ = false;
};

}  // namespace engine
