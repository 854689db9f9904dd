/*
 * Adds five vehicle component classes to the registry the caller passes in; a further class needs
 * its own line here to be registered by this call.
 */
#include "kits/kit_types.h"

#include "kits/vehicle/controls/drive_button.h"
#include "kits/vehicle/controls/on_screen_controls.h"
#include "kits/vehicle/controls/steering_wheel_control.h"
#include "kits/vehicle/controls/tilt_steer_control.h"
#include "kits/vehicle/truck_controller.h"

namespace kits {
void registerKitTypes(engine::TypeRegistry& registry) {
  registry.add<TruckController>();
  registry.add<OnScreenControls>();
  registry.add<SteeringWheelControl>();
  registry.add<TiltSteerControl>();
  registry.add<DriveButton>();
}
}  // namespace kits
