// What the on-screen controls of the chosen scheme hold this frame. The windowed layer fills it;
// the player's truck reads it beside the keyboard.
#pragma once

namespace kits {

struct MobileControls {
  float steer = 0;     // -1 left .. 1 right
  float throttle = 0;  // 0..1
  float brake = 0;     // 0..1
};

}  // namespace kits
