#include "engine/platform/frame_pacer.h"

namespace engine {

FramePacer::FramePacer(double framesPerSecond) {
  setRate(framesPerSecond);
}

void FramePacer::setRate(double framesPerSecond) {
  period_ = framesPerSecond > 0 ? 1.0 / framesPerSecond : 0;
  started_ = false;
}

double FramePacer::afterFrame(double now, double swapSeconds) {
  if (period_ <= 0) return 0;
  // The display paced this frame already; sleeping on top of it would miss the next refresh.
  if (swapSeconds >= kSwapWaitedSeconds) {
    started_ = false;
    return 0;
  }
  if (!started_ || now > deadline_ + period_) {
    deadline_ = now;
    started_ = true;
  }
  deadline_ += period_;
  return deadline_ > now ? deadline_ - now : 0;
}

}  // namespace engine
