#include "kits/vehicle/vehicle_rig.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/core/world.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace kits {

namespace {

// The suspension rays see every solid surface except the truck itself, any trigger and any
// collider that lets rays through (water).
class ChassisRaycaster : public btVehicleRaycaster {
 public:
  ChassisRaycaster(btCollisionWorld& world, const btCollisionObject* chassis)
      : world_(world), chassis_(chassis) {}

  void* castRay(const btVector3& from, const btVector3& to,
                btVehicleRaycasterResult& result) override {
    Callback cb(from, to, chassis_);
    cb.m_collisionFilterGroup = engine::PhysicsBody::kDynamicGroup;
    cb.m_collisionFilterMask = ~engine::PhysicsBody::kTriggerGroups;
    world_.rayTest(from, to, cb);
    if (!cb.hasHit()) return nullptr;
    // The vehicle reads its ground as a rigid body; every solid collider is one.
    const btRigidBody* ground = btRigidBody::upcast(cb.m_collisionObject);
    if (!ground || !ground->hasContactResponse()) return nullptr;
    result.m_hitPointInWorld = cb.m_hitPointWorld;
    result.m_hitNormalInWorld = cb.m_hitNormalWorld.normalized();
    result.m_distFraction = cb.m_closestHitFraction;
    return const_cast<btRigidBody*>(ground);
  }

 private:
  struct Callback : btCollisionWorld::ClosestRayResultCallback {
    Callback(const btVector3& from, const btVector3& to, const btCollisionObject* self)
        : ClosestRayResultCallback(from, to), self(self) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
      return proxy->m_clientObject != self && ClosestRayResultCallback::needsCollision(proxy) &&
             engine::PhysicsBody::raycastTarget(
                 static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
    const btCollisionObject* self;
  };

  btCollisionWorld& world_;
  const btCollisionObject* chassis_;
};

// The vehicle only borrows its raycaster; this keeps the two together.
struct RaycasterStorage {
  std::unique_ptr<ChassisRaycaster> raycaster;
};

}  // namespace

// The raycast vehicle with anti-roll bars: each axle's two wheels pull against each other, so the
// body leans less in a turn and keeps its wheels down.
class TruckVehicle : private RaycasterStorage, public btRaycastVehicle {
 public:
  TruckVehicle(const btVehicleTuning& tuning, btRigidBody* chassis, btCollisionWorld& world)
      : RaycasterStorage{std::make_unique<ChassisRaycaster>(world, chassis)},
        btRaycastVehicle(tuning, chassis, raycaster.get()) {}

  float antiRoll = 0;

  void updateAction(btCollisionWorld* world, btScalar step) override {
    btRaycastVehicle::updateAction(world, step);
    for (int left = 0; left + 1 < getNumWheels(); left += 2)
      applyAntiRoll(left, left + 1, step);
  }

 private:
  void applyAntiRoll(int a, int b, btScalar step) {
    btWheelInfo& wa = getWheelInfo(a);
    btWheelInfo& wb = getWheelInfo(b);
    if (!wa.m_raycastInfo.m_isInContact || !wb.m_raycastInfo.m_isInContact) return;
    float rest = std::max(0.01f, float(wa.getSuspensionRestLength()));
    float diff = float(wa.m_raycastInfo.m_suspensionLength - wb.m_raycastInfo.m_suspensionLength);
    btRigidBody* body = getRigidBody();
    float mass = body->getInvMass() > 0 ? 1.0f / body->getInvMass() : 0.0f;
    btVector3 up = -wa.m_raycastInfo.m_wheelDirectionWS;
    // The more extended side is pulled down, the compressed side pushed up.
    btVector3 impulse = up * (antiRoll * mass * diff / rest * step);
    btVector3 center = body->getCenterOfMassPosition();
    body->applyImpulse(-impulse, wa.m_raycastInfo.m_hardPointWS - center);
    body->applyImpulse(impulse, wb.m_raycastInfo.m_hardPointWS - center);
  }
};

namespace {

btRaycastVehicle::btVehicleTuning tuningOf(const DrivingPreset& p, float mass) {
  btRaycastVehicle::btVehicleTuning t;
  t.m_suspensionStiffness = p.suspensionStiffness;
  t.m_suspensionCompression = p.suspensionCompression;
  t.m_suspensionDamping = p.suspensionRelaxation;
  t.m_frictionSlip = p.frictionSlip;
  t.m_maxSuspensionTravelCm = 30;
  // Enough to hold the whole truck on one wheel after a jump.
  t.m_maxSuspensionForce = mass * 9.81f * 12;
  return t;
}

constexpr float kStep = static_cast<float>(engine::World::kFixedStep);

// The wheels that carry the truck in the physics. Bullet's raycast wheels each settle their
// sideways grip on their own, so more than two fixed axles fight each other and scrub the drive
// away; a rear tandem (the axles behind the two steering wheels) therefore rides on one wheel
// per side at the tandem's middle, and its drawn wheels follow that wheel.
std::vector<engine::Vec3> physicsWheels(const std::vector<engine::Vec3>& layout,
                                        std::vector<int>& wheelOf) {
  wheelOf.clear();
  if (layout.size() <= 4) {
    for (std::size_t i = 0; i < layout.size(); ++i)
      wheelOf.push_back(static_cast<int>(i));
    return layout;
  }
  std::vector<engine::Vec3> wheels{layout[0], layout[1], {}, {}};
  int count[2] = {0, 0};
  wheelOf = {0, 1};
  for (std::size_t i = 2; i < layout.size(); ++i) {
    int side = layout[i].x < 0 ? 0 : 1;
    wheels[2 + side] = wheels[2 + side] + layout[i];
    ++count[side];
    wheelOf.push_back(2 + side);
  }
  for (int side = 0; side < 2; ++side)
    if (count[side] > 0) wheels[2 + side] = wheels[2 + side] * (1.0f / count[side]);
  return wheels;
}

}  // namespace

VehicleRig::VehicleRig(engine::PhysicsWorld& physics, engine::Rigidbody& chassis,
                       const WheelLayout& layout, const DrivingPreset& preset)
    : physics_(physics), chassis_(chassis.native()) {
  chassis_->forceActivationState(DISABLE_DEACTIVATION);
  auto tuning = tuningOf(preset, chassisMass());
  vehicle_ = std::make_unique<TruckVehicle>(tuning, chassis_, *physics.native());
  vehicle_->setCoordinateSystem(0, 1, 2);
  // Bullet places the wheels relative to the centre of mass.
  engine::Vec3 com = chassis.centerOfMass;
  std::vector<engine::Vec3> wheels = physicsWheels(layout.positions, physicsWheel_);
  for (std::size_t i = 0; i < wheels.size(); ++i) {
    engine::Vec3 hardPoint = wheels[i] - com + engine::Vec3{0, layout.suspensionRest, 0};
    vehicle_->addWheel(engine::toBt(hardPoint), btVector3(0, -1, 0), btVector3(-1, 0, 0),
                       layout.suspensionRest, layout.radius, tuning, i < 2);
  }
  applyPreset(preset);
  physics_.addAction(vehicle_.get(), chassis);
}

VehicleRig::~VehicleRig() {
  physics_.removeAction(vehicle_.get());
}

bool VehicleRig::attachedTo(const engine::Rigidbody& chassis) const {
  return chassis.native() == chassis_ && physics_.hasAction(vehicle_.get());
}

void VehicleRig::applyPreset(const DrivingPreset& preset) {
  preset_ = preset;
  tunedMass_ = chassisMass();
  auto tuning = tuningOf(preset, tunedMass_);
  for (int i = 0; i < vehicle_->getNumWheels(); ++i) {
    btWheelInfo& w = vehicle_->getWheelInfo(i);
    w.m_suspensionStiffness = tuning.m_suspensionStiffness;
    w.m_wheelsDampingCompression = tuning.m_suspensionCompression;
    w.m_wheelsDampingRelaxation = tuning.m_suspensionDamping;
    w.m_frictionSlip = tuning.m_frictionSlip;
    w.m_maxSuspensionForce = tuning.m_maxSuspensionForce;
    w.m_rollInfluence = preset.rollInfluence;
  }
  vehicle_->antiRoll = preset.antiRoll;
}

void VehicleRig::drive(float engineForce, float brakeForce, float steerDegrees, bool handbrake) {
  // Something else may have let the chassis fall asleep; a parked truck must still pull away.
  if (chassis_->getActivationState() != DISABLE_DEACTIVATION)
    chassis_->forceActivationState(DISABLE_DEACTIVATION);
  // The suspension's force limit follows the chassis mass, which physics may set only now.
  if (chassisMass() != tunedMass_) applyPreset(preset_);
  int n = vehicle_->getNumWheels();
  if (n == 0) return;
  int driven = n > 2 ? n - 2 : n;
  float steer = steerDegrees * engine::kDegToRad;
  // Bullet's brake is the most rolling impulse a wheel may take in one step.
  float brakeImpulse = std::max(0.0f, brakeForce) * kStep / static_cast<float>(n);
  float lockImpulse = chassisMass() * 9.81f * kStep;
  for (int i = 0; i < n; ++i) {
    bool rear = n <= 2 || i >= 2;
    vehicle_->applyEngineForce(rear ? engineForce / static_cast<float>(driven) : 0.0f, i);
    vehicle_->setBrake(handbrake && rear ? lockImpulse : brakeImpulse, i);
    if (i < 2) vehicle_->setSteeringValue(steer, i);
  }
}

float VehicleRig::chassisMass() const {
  return chassis_->getInvMass() > 0 ? 1.0f / chassis_->getInvMass() : 0.0f;
}

int VehicleRig::wheelCount() const {
  return static_cast<int>(physicsWheel_.size());
}

float VehicleRig::wheelSpinDegrees(int wheel) const {
  const btWheelInfo& w = vehicle_->getWheelInfo(physicsWheel_.at(static_cast<std::size_t>(wheel)));
  return std::fmod(float(w.m_rotation) * engine::kRadToDeg, 360.0f);
}

float VehicleRig::wheelSteerDegrees(int wheel) const {
  const btWheelInfo& w = vehicle_->getWheelInfo(physicsWheel_.at(static_cast<std::size_t>(wheel)));
  return float(w.m_steering) * engine::kRadToDeg;
}

bool VehicleRig::wheelOnGround(int wheel) const {
  const btWheelInfo& w = vehicle_->getWheelInfo(physicsWheel_.at(static_cast<std::size_t>(wheel)));
  return w.m_raycastInfo.m_isInContact;
}

}  // namespace kits
