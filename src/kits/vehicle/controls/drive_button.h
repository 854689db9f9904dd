// A touch button the player holds to drive: the gas and brake pedals, and the left and right
// buttons of the touch-buttons scheme. It is held for as long as a finger rests on it; sliding
// the finger off lets go, as a pedal under a thumb does. Its image darkens while held.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/data/type_builder.h"

namespace kits {

struct MobileControls;

class DriveButton : public engine::Component {
  RIGWAY_COMPONENT(DriveButton)
 public:
  static void describe(engine::TypeBuilder<DriveButton>& t);

  std::string action = "Gas";  // "Gas" | "Brake" | "Left" | "Right"

  bool held() const { return held_; }
  // Reads this frame's fingers and adds what the button does while held to `out`.
  void sample(MobileControls& out);

  void Awake() override;
  void OnDisable() override;

 private:
  void showHeld(bool held);

  bool held_ = false;
  engine::Color restColor_;
};

}  // namespace kits
