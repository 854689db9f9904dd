// The truck's wheels on Bullet's raycast vehicle: suspension rays, tyre grip, drive, brakes and
// steering, plus anti-roll bars. The physics service steps it with the chassis body; once that
// body leaves physics the rig is detached and has to be built again.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "kits/vehicle/driving_preset.h"

class btRigidBody;

namespace engine {
class PhysicsWorld;
class Rigidbody;
}  // namespace engine

namespace kits {

class TruckVehicle;

struct WheelLayout {
  std::vector<engine::Vec3> positions;  // wheel centres at rest, in the truck's frame
  float radius = 0.5f;
  float suspensionRest = 0.4f;
};

class VehicleRig {
 public:
  VehicleRig(engine::PhysicsWorld& physics, engine::Rigidbody& chassis, const WheelLayout& layout,
             const DrivingPreset& preset);
  ~VehicleRig();
  VehicleRig(const VehicleRig&) = delete;
  VehicleRig& operator=(const VehicleRig&) = delete;

  // Still stepped with this chassis's current body.
  bool attachedTo(const engine::Rigidbody& chassis) const;
  void applyPreset(const DrivingPreset& preset);

  // Newtons in total: the drive goes to the rear wheels, the brake to all of them; the handbrake
  // locks the rear. Steering in degrees, positive to the right, on the first two wheels.
  void drive(float engineForce, float brakeForce, float steerDegrees, bool handbrake);

  float chassisMass() const;
  // The wheels of the layout; a rear tandem's wheels share the physics wheel of their side.
  int wheelCount() const;
  float wheelSpinDegrees(int wheel) const;
  float wheelSteerDegrees(int wheel) const;
  bool wheelOnGround(int wheel) const;

 private:
  engine::PhysicsWorld& physics_;
  btRigidBody* chassis_;
  std::unique_ptr<TruckVehicle> vehicle_;
  // For each wheel of the layout, the physics wheel it rides on.
  std::vector<int> physicsWheel_;
  DrivingPreset preset_;
  float tunedMass_ = 0;
};

}  // namespace kits
