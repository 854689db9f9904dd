// The level HUD's driving controls for the chosen scheme: the steering wheel with the pedals,
// tilt with the pedals, or the four touch buttons. It shows the groups of the current scheme
// (the pause panel may switch it at any moment), reads the controls that are shown and writes
// what they hold into the vehicle settings' mobileControls, which the player's truck reads
// beside the keyboard. Hidden, it leaves the truck nothing held.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/live.h"
#include "engine/data/type_builder.h"
#include "kits/vehicle/controls/drive_button.h"
#include "kits/vehicle/controls/steering_wheel_control.h"
#include "kits/vehicle/controls/tilt_steer_control.h"

namespace kits {

enum class ControlScheme;

class OnScreenControls : public engine::Component {
  RIGWAY_COMPONENT(OnScreenControls)
 public:
  static void describe(engine::TypeBuilder<OnScreenControls>& t);

  engine::Live<engine::GameObject> steeringWheelGroup;
  engine::Live<engine::GameObject> tiltGroup;
  engine::Live<engine::GameObject> touchButtonsGroup;
  engine::Live<engine::GameObject> pedalsGroup;
  engine::Live<SteeringWheelControl> wheel;
  engine::Live<TiltSteerControl> tilt;
  std::vector<engine::Live<DriveButton>> buttons;

  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

 private:
  void showScheme(ControlScheme scheme);
};

}  // namespace kits
