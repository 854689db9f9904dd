// A bare World for the stand-in kits: the log, a device whose network is switched by hand and
// frames of a fixed real duration, so that the kits' unscaled delays can be counted in frames.
#pragma once

#include <memory>

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/device/device.h"
#include "engine/input/input.h"
#include "engine/log/log.h"

namespace kits_test {

class KitWorld : public ::testing::Test {
 protected:
  static constexpr double kFrame = 0.05;

  KitWorld() {
    log.setStderr(false);
    device = &world.addService(std::make_unique<engine::Device>(log));
    device->forceNetwork(true);
  }

  void frame() {
    if (auto* input = world.service<engine::Input>()) input->beginFrame();
    world.step(kFrame);
  }
  // Frames until that much unscaled time has passed.
  void run(double seconds) {
    double end = world.clock().unscaledTime + seconds - 1e-9;
    while (world.clock().unscaledTime < end)
      frame();
  }
  // Frames until `done` holds, for at most `seconds`; the unscaled time it took, or -1.
  template <class F>
  double timeUntil(F&& done, double seconds = 60) {
    double start = world.clock().unscaledTime;
    while (!done()) {
      if (world.clock().unscaledTime - start > seconds) return -1;
      frame();
    }
    return world.clock().unscaledTime - start;
  }

  engine::Log log;
  engine::World world{log};
  engine::Device* device = nullptr;
};

}  // namespace kits_test
