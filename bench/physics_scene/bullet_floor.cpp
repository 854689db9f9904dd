// bullet_floor BOXES TRUCKS STEPS: the benchmark scene on bare Bullet, the floor our engine is
// measured against. Same world settings (the engine's contact pool size included), shapes, masses,
// collision groups, wheels, tuning (the vehicle package's first driving preset), anti-roll bars and
// suspension rays (which skip the truck's own chassis and triggers, as the engine's do), and the
// same driver: full throttle, whose pull fades towards the preset's top speed as the truck
// controller's does. The last line is per_step_us=N.
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "bench/physics_scene/scene_layout.h"
#include "engine/physics/physics_world.h"  // only for its contact pool size
#include "kits/vehicle/driving_preset.h"

namespace {

using namespace bench_scene;

// The engine's broadphase groups: statics pair only with bodies and triggers riding on bodies.
constexpr int kDynamicGroup = 1, kStaticGroup = 2, kTriggerGroups = 16 | 64;
// In m/s²; drive() multiplies it by the mass to get a force, 1080 N for 1800 kg.
constexpr float kCoastDeceleration = 0.6f;

btVector3 bt(Point p) {
  return {p.x, p.y, p.z};
}

class SkipChassisRaycaster : public btVehicleRaycaster {
 public:
  SkipChassisRaycaster(btCollisionWorld& world, const btCollisionObject* chassis)
      : world_(world), chassis_(chassis) {}
  // A null return means the wheel has no ground under it. Anything else makes the vehicle count
  // the wheel as in contact and read the point, normal and fraction from result, so all three are
  // filled in before the body is returned.
  void* castRay(const btVector3& from, const btVector3& to,
                btVehicleRaycasterResult& result) override {
    Callback cb(from, to, chassis_);
    cb.m_collisionFilterGroup = kDynamicGroup;
    cb.m_collisionFilterMask = ~kTriggerGroups;
    world_.rayTest(from, to, cb);
    if (!cb.hasHit()) return nullptr;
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
    // The wheels' hard points lie inside the cab box: 0.9 up in the truck's frame, where the cab
    // spans 0.6 to 2.0. Turning the chassis down here, before its shape is tested, lets the ray go
    // on to the ground; dropping it after the cast would lose the ground hit too.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
      return proxy->m_clientObject != self && ClosestRayResultCallback::needsCollision(proxy);
    }
    const btCollisionObject* self;
  };
  btCollisionWorld& world_;
  const btCollisionObject* chassis_;
};

class AntiRollVehicle : public btRaycastVehicle {
 public:
  AntiRollVehicle(const btVehicleTuning& t, btRigidBody* chassis, btVehicleRaycaster* caster,
                  float antiRoll)
      : btRaycastVehicle(t, chassis, caster), antiRoll_(antiRoll) {}
  // The base class casts the wheel rays and works out the suspension lengths, so it must run first
  // for antiRoll to see this step's values. Wheels are paired by index, (0, 1) and (2, 3), so
  // addVehicle has to add the two wheels of an axle one after the other.
  void updateAction(btCollisionWorld* world, btScalar step) override {
    btRaycastVehicle::updateAction(world, step);
    for (int left = 0; left + 1 < getNumWheels(); left += 2)
      antiRoll(getWheelInfo(left), getWheelInfo(left + 1), step);
  }

 private:
  // Pushes the chassis up on the more compressed side and down on the other by the same amount,
  // which turns it without lifting it. With lengths 0.4 and 0.3 and a rest length of 0.4, diff /
  // rest is 0.25, so each side gets a quarter of antiRoll_ * mass * step. An axle with a wheel off
  // the ground gets nothing.
  void antiRoll(btWheelInfo& wa, btWheelInfo& wb, btScalar step) {
    if (!wa.m_raycastInfo.m_isInContact || !wb.m_raycastInfo.m_isInContact) return;
    float rest = std::max(0.01f, float(wa.getSuspensionRestLength()));
    float diff = float(wa.m_raycastInfo.m_suspensionLength - wb.m_raycastInfo.m_suspensionLength);
    btRigidBody* body = getRigidBody();
    // Bullet stores the inverse mass, which is 0 for an immovable body; that gives no impulse
    // instead of a division by zero.
    float mass = body->getInvMass() > 0 ? 1.0f / body->getInvMass() : 0.0f;
    btVector3 impulse =
        -wa.m_raycastInfo.m_wheelDirectionWS * (antiRoll_ * mass * diff / rest * step);
    btVector3 centre = body->getCenterOfMassPosition();
    body->applyImpulse(-impulse, wa.m_raycastInfo.m_hardPointWS - centre);
    body->applyImpulse(impulse, wb.m_raycastInfo.m_hardPointWS - centre);
  }
  float antiRoll_;
};

// Bullet keeps raw pointers between these objects, so the member order matters: destruction runs
// from the bottom up, taking the vehicle before its raycaster and body, and the body before its
// motion state and shapes. Moving a Truck when the vector grows is harmless to those pointers, as
// the objects stay where they are on the heap.
struct Truck {
  std::unique_ptr<btCompoundShape> shape;
  std::unique_ptr<btBoxShape> cab;
  std::unique_ptr<btDefaultMotionState> motion;
  std::unique_ptr<btRigidBody> body;
  std::unique_ptr<SkipChassisRaycaster> raycaster;
  std::unique_ptr<AntiRollVehicle> vehicle;
  float startZ = 0;
};

btDefaultCollisionConstructionInfo collisionSettings() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = engine::PhysicsWorld::kContactPool;
  info.m_defaultMaxCollisionAlgorithmPoolSize = engine::PhysicsWorld::kContactPool;
  return info;
}

struct Scene {
  btDefaultCollisionConfiguration config{collisionSettings()};
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
  std::vector<std::unique_ptr<btBoxShape>> shapes;
  std::vector<std::unique_ptr<btRigidBody>> statics;
  std::vector<Truck> trucks;

  // The bodies are declared after the world and so are destroyed before it. They have to be taken
  // out here, while still alive, or the world's own destructor would reach into freed bodies.
  ~Scene() {
    for (Truck& t : trucks) {
      world.removeAction(t.vehicle.get());
      world.removeRigidBody(t.body.get());
    }
    for (auto& s : statics)
      world.removeRigidBody(s.get());
  }
};

void addStatic(Scene& s, Point centre, Point size) {
  // btBoxShape takes half extents, so the 2000 x 1 x 2000 ground becomes 1000 x 0.5 x 1000.
  s.shapes.push_back(std::make_unique<btBoxShape>(btVector3(size.x, size.y, size.z) * 0.5f));
  // Mass 0 is what makes the body static. Without a motion state, Bullet takes the pose from
  // m_startWorldTransform.
  btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, s.shapes.back().get());
  info.m_startWorldTransform.setIdentity();
  info.m_startWorldTransform.setOrigin(bt(centre));
  s.statics.push_back(std::make_unique<btRigidBody>(info));
  s.world.addRigidBody(s.statics.back().get(), kStaticGroup, kDynamicGroup | 64);
}

btRaycastVehicle::btVehicleTuning tuningOf(const kits::DrivingPreset& p) {
  btRaycastVehicle::btVehicleTuning t;
  t.m_suspensionStiffness = p.suspensionStiffness;
  t.m_suspensionCompression = p.suspensionCompression;
  t.m_suspensionDamping = p.suspensionRelaxation;
  t.m_frictionSlip = p.frictionSlip;
  // In centimetres: around a rest length of 0.4 m the suspension may run from 0.1 m to 0.7 m.
  t.m_maxSuspensionTravelCm = 30;
  // The cap for each wheel is twelve times the truck's weight, about 212,000 N.
  t.m_maxSuspensionForce = kTruckMass * 9.81f * 12;
  return t;
}

// Needs t.body to be built already, since both the raycaster and the vehicle keep a pointer to it.
void addVehicle(Scene& s, Truck& t, const kits::DrivingPreset& preset) {
  auto tuning = tuningOf(preset);
  t.raycaster = std::make_unique<SkipChassisRaycaster>(s.world, t.body.get());
  t.vehicle =
      std::make_unique<AntiRollVehicle>(tuning, t.body.get(), t.raycaster.get(), preset.antiRoll);
  // Axis indices for right, up and forward: x, y and z.
  t.vehicle->setCoordinateSystem(0, 1, 2);
  btVector3 com = bt(kCentreOfMass);
  for (int i = 0; i < 4; ++i) {
    // The ray starts one rest length above the wheel centre, measured from the centre of mass. The
    // front left wheel gets (-1, 0.5 - 0.6 + 0.4, 1.6) = (-1, 0.3, 1.6).
    btVector3 hardPoint = bt(kWheels[i]) - com + btVector3(0, kSuspensionRest, 0);
    t.vehicle->addWheel(hardPoint, btVector3(0, -1, 0), btVector3(-1, 0, 0), kSuspensionRest,
                        kWheelRadius, tuning, i < 2);
    t.vehicle->getWheelInfo(i).m_rollInfluence = preset.rollInfluence;
  }
  s.world.addAction(t.vehicle.get());
}

void addTruck(Scene& s, Point start, const kits::DrivingPreset& preset) {
  // This reference holds only until the next emplace_back, which may move the trucks.
  Truck& t = s.trucks.emplace_back();
  t.startZ = start.z;
  t.cab = std::make_unique<btBoxShape>(bt(kCabSize) * 0.5f);
  t.shape = std::make_unique<btCompoundShape>();
  btTransform local;
  local.setIdentity();
  // A Bullet body's origin is its centre of mass, so the cab moves down by that offset, from 1.3
  // to 0.7, and the pose below moves up by it, from 0.3 to 0.9.
  local.setOrigin(bt(kCabOffset) - bt(kCentreOfMass));
  t.shape->addChildShape(local, t.cab.get());
  btVector3 inertia;
  t.shape->calculateLocalInertia(kTruckMass, inertia);
  btTransform pose;
  pose.setIdentity();
  pose.setOrigin(bt(start) + bt(kCentreOfMass));
  t.motion = std::make_unique<btDefaultMotionState>(pose);
  btRigidBody::btRigidBodyConstructionInfo info(kTruckMass, t.motion.get(), t.shape.get(), inertia);
  // Bullet scales the spin by (1 - damping)^dt, so this value gives exp(-drag * dt): a drag of
  // 0.05 becomes a damping of about 0.0488.
  info.m_angularDamping = 1.0f - std::exp(-kAngularDrag);
  t.body = std::make_unique<btRigidBody>(info);
  // A truck that fell asleep would drop out of the simulation and make the steps look cheaper.
  t.body->forceActivationState(DISABLE_DEACTIVATION);
  s.world.addRigidBody(t.body.get(), kDynamicGroup, -1);
  addVehicle(s, t, preset);
}

// The truck controller's sums: full pull from standstill, fading with the square of the speed
// to nothing at the preset's top speed; coasting once there is no drive.
void drive(Truck& t, const kits::DrivingPreset& p) {
  btVector3 forward = t.body->getWorldTransform().getBasis() * btVector3(0, 0, 1);
  float v = float(t.body->getLinearVelocity().dot(forward));
  float mass = 1.0f / float(t.body->getInvMass());
  float pull = 1 - (v / p.maxSpeed) * (v / p.maxSpeed);
  // At half the top speed the pull is 0.75. Standing still or rolling backwards gets full
  // throttle, because the squared speed would otherwise weaken the pull in reverse as well.
  float throttle = v <= 0 ? 1.0f : (v < p.maxSpeed ? std::max(0.0f, pull) : 0.0f);
  float brake = throttle == 0 ? kCoastDeceleration * mass : 0.0f;
  float engine = throttle * p.engineAcceleration * mass;
  for (int i = 0; i < 4; ++i) {
    t.vehicle->applyEngineForce(i >= 2 ? engine / 2 : 0.0f, i);
    // Bullet takes the brake as an impulse per step, not a force, hence the kStep: 1080 N becomes
    // 5.4 on each wheel. It is set on every step so that a zero releases an earlier brake.
    t.vehicle->setBrake(brake * kStep / 4, i);
    if (i < 2) t.vehicle->setSteeringValue(0, i);
  }
}

void step(Scene& s, const kits::DrivingPreset& preset) {
  for (Truck& t : s.trucks)
    drive(t, preset);
  // With 0 substeps Bullet advances once by exactly kStep, with no accumulator or interpolation.
  s.world.stepSimulation(kStep, 0);
}

}  // namespace

int main(int argc, char** argv) {
  Args args;
  if (!parseArgs(argc, argv, args)) return 2;
  kits::DrivingPreset preset = kits::defaultDrivingPresets().front();
  auto scene = std::make_unique<Scene>();
  scene->world.setGravity(btVector3(0, -9.81f, 0));
  // Static bodies are put to sleep when added, so this spares refitting the bounds of every box on
  // each step.
  scene->world.setForceUpdateAllAabbs(false);

  addStatic(*scene, kGroundCentre, kGroundSize);
  for (Point c : boxCentres(args.boxes))
    addStatic(*scene, c, kBoxSize);
  for (Point start : truckStarts(args.trucks, args.boxes))
    addTruck(*scene, start, preset);

  for (int i = 0; i < kWarmUpSteps; ++i)
    step(*scene, preset);
  auto t0 = std::chrono::steady_clock::now();
  for (int i = 0; i < args.steps; ++i)
    step(*scene, preset);
  std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - t0;

  double travelled = 0;
  // The body's origin is the centre of mass, so its offset comes off before comparing with the
  // start.
  for (const Truck& t : scene->trucks)
    travelled += t.body->getWorldTransform().getOrigin().z() - kCentreOfMass.z - t.startZ;
  report("bullet_floor", args, elapsed.count(),
         scene->trucks.empty() ? 0 : travelled / static_cast<double>(scene->trucks.size()));
  return 0;
}
