/*
 * Turns a driver's wishes into motion. Once a frame the preset is scaled to this truck, the rig is
 * built or retuned to match, one source of controls is chosen, and the result goes to the rig as
 * drive, brake and wheel angle. Wheel models, engine sound and speedometer follow. The rig may be
 * missing, so the wheel queries check for it, while applyControls relies on ensureRig having just
 * succeeded.
 */
#include "kits/vehicle/truck_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "kits/vehicle/vehicle_settings.h"

namespace kits {

namespace {

constexpr float kCrashSpeed = 3;  // m/s of closing speed that sounds like a crash
// A rolling truck slows by itself: tyres and engine drag, in m/s^2.
constexpr float kCoastDeceleration = 0.6f;
// Sideways pull, in m/s^2, that each unit of tyre grip lets a loaded truck hold in a bend.
constexpr float kGripPerFriction = 3.0f;

// Lands exactly on the target once it is within one step, so the value never overshoots and swings
// about it.
float moveTowards(float value, float target, float maxStep) {
  if (std::fabs(target - value) <= maxStep) return target;
  return value + (target > value ? maxStep : -maxStep);
}

}  // namespace

RIGWAY_REGISTER_COMPONENT(TruckController)

void TruckController::describe(engine::TypeBuilder<TruckController>& t) {
  t.field("isPlayer", &TruckController::isPlayer);
  t.field("maxEngineSoundVolume", &TruckController::maxEngineSoundVolume);
  t.field("wheelRadius", &TruckController::wheelRadius);
  t.field("wheelPositions", &TruckController::wheelPositions);
  t.field("suspensionRest", &TruckController::suspensionRest);
  t.field("powerFactor", &TruckController::powerFactor);
  t.field("topSpeedFactor", &TruckController::topSpeedFactor);
  t.field("gripFactor", &TruckController::gripFactor);
  t.field("steerFactor", &TruckController::steerFactor);
  t.field("speedKmh", &TruckController::speedKmh);
  t.field("engineSound", &TruckController::engineSound);
  t.field("crashSound", &TruckController::crashSound);
  t.field("lowBeamLights", &TruckController::lowBeamLights);
  t.field("highBeamLights", &TruckController::highBeamLights);
  t.field("wheelObjects", &TruckController::wheelObjects);
  t.op("stopEngine", &TruckController::stopEngine);
  t.op("startEngine", &TruckController::startEngine);
  t.op("clearInputOverride", &TruckController::clearInputOverride);
  t.op("toggleLowBeam", &TruckController::toggleLowBeam);
  t.op("toggleHighBeam", &TruckController::toggleHighBeam);
}

TruckController::TruckController() = default;
TruckController::~TruckController() = default;

// Only the drive and the sound stop: brakes, steering and the coasting drag still work with the
// engine off.
void TruckController::stopEngine() {
  engineRunning_ = false;
  if (auto* s = engineSound.get()) s->stop();
}

void TruckController::startEngine() {
  engineRunning_ = true;
}

void TruckController::setInput(float throttle, float steer, float brake, bool handbrake) {
  override_ = DriveControls{std::clamp(throttle, -1.0f, 1.0f), std::clamp(steer, -1.0f, 1.0f),
                            std::clamp(brake, 0.0f, 1.0f), handbrake};
}

void TruckController::setLowBeam(bool on) {
  lowBeam_ = on;
  showAll(lowBeamLights, on);
}

void TruckController::setHighBeam(bool on) {
  highBeam_ = on;
  showAll(highBeamLights, on);
}

void TruckController::showAll(const std::vector<engine::Live<engine::GameObject>>& objects,
                              bool on) {
  for (const auto& o : objects)
    if (o) o->setActive(on);
}

float TruckController::speed() const {
  const auto* rb = gameObject().getComponent<engine::Rigidbody>();
  return rb ? rb->velocity().dot(transform().forward()) : 0.0f;
}

int TruckController::wheelsOnGround() const {
  int n = 0;
  for (int i = 0; rig_ && i < rig_->wheelCount(); ++i)
    n += rig_->wheelOnGround(i) ? 1 : 0;
  return n;
}

void TruckController::OnEnable() {
  if (isPlayer) vehicleSettings(world()).activePlayer = this;
}

void TruckController::Start() {
  showAll(lowBeamLights, lowBeam_);
  showAll(highBeamLights, highBeam_);
}

void TruckController::OnDisable() {
  rig_.reset();
}

DrivingPreset TruckController::handling(const DrivingPreset& preset) const {
  DrivingPreset h = preset;
  h.engineAcceleration *= powerFactor;
  h.maxSpeed *= topSpeedFactor;
  h.frictionSlip *= gripFactor;
  h.maxSteerAngle *= steerFactor;
  return h;
}

// Returns true only with a rig fit to drive. A missing or kinematic body drops the rig, so a truck
// made kinematic gets a new one once it is dynamic again.
bool TruckController::ensureRig(const DrivingPreset& preset) {
  auto* physics = world().service<engine::PhysicsWorld>();
  auto* rb = gameObject().getComponent<engine::Rigidbody>();
  if (!physics || !rb || !rb->native() || rb->isKinematic) {
    rig_.reset();
    return false;
  }
  if (!rig_ || !rig_->attachedTo(*rb)) {
    // Destroys the old rig before the new one is built; assigning alone would keep both alive for
    // a moment.
    rig_.reset();
    rig_ = std::make_unique<VehicleRig>(
        *physics, *rb, WheelLayout{wheelPositions, wheelRadius, suspensionRest}, preset);
    rigHandling_ = preset;
  } else if (!(rigHandling_ == preset)) {
    rig_->applyPreset(preset);
    rigHandling_ = preset;
  }
  return true;
}

// Full lock at walking pace; at speed no more than the tyres' grip can hold in a loaded truck,
// so a quick flick of the wheel leans the truck into a bend instead of tipping it over.
float TruckController::steerLock(const DrivingPreset& p, float v) const {
  float grip = kGripPerFriction * p.frictionSlip;
  // From v * v / radius = grip and tan(angle) = wheel base / radius. With a wheel base of 3.2, a
  // grip of 6 and 10 m/s that is atan(0.192), about 11 degrees. The floor under v * v avoids
  // dividing by zero at rest, where the angle nears 90 and maxSteerAngle decides.
  float tightest = std::atan(wheelBase() * grip / std::max(0.01f, v * v)) * engine::kRadToDeg;
  return std::min(p.maxSteerAngle, tightest);
}

float TruckController::wheelBase() const {
  if (wheelPositions.size() < 3) return 4;
  float rear = 0;
  // Wheels from the third on count as rear: two axles at z -1 and -2.2 average to -1.6, and with
  // the front at 1.6 the base is 3.2.
  for (std::size_t i = 2; i < wheelPositions.size(); ++i)
    rear += wheelPositions[i].z;
  rear /= static_cast<float>(wheelPositions.size() - 2);
  return std::max(1.0f, wheelPositions[0].z - rear);
}

AutopilotTruck TruckController::autopilotShape(const DrivingPreset& p) const {
  AutopilotTruck shape;
  shape.wheelBase = wheelBase();
  if (!wheelPositions.empty()) shape.rearAxle = wheelPositions[0].z - shape.wheelBase;
  shape.steerLock = steerLock(p, speed());
  return shape;
}

// One source wins outright and nothing is blended. The autopilot is not run while an override
// holds, so it has to find its place on the line again afterwards.
DriveControls TruckController::currentControls(const DrivingPreset& p) {
  if (override_) return *override_;
  if (autopilot_)
    return autopilot_->drive(transform(), speed(), autopilotShape(p),
                             static_cast<float>(world().deltaTime()));
  if (isPlayer) return DriveControls::fromPlayer(world(), speed());
  return DriveControls{0, 0, 0, false};
}

void TruckController::Update() {
  DrivingPreset h = handling(vehicleSettings(world()).activePreset(world().log()));
  // Cleared first, so a truck without a rig reports no throttle to the engine sound and no brake
  // to the skid marks.
  controls_ = DriveControls{};
  if (ensureRig(h)) {
    controls_ = currentControls(h);
    controlsFrame_ = world().frameCount();
    applyControls(controls_, h, float(world().deltaTime()));
  }
  updateWheelObjects();
  updateEngineSound();
  speedKmh = speed() * 3.6f;
}

// The engine pulls hardest from standstill and fades towards the top speed, as a loaded truck's
// does, so the last few km/h come slowly.
void TruckController::applyControls(const DriveControls& c, const DrivingPreset& p, float dt) {
  float v = speed();
  float mass = rig_->chassisMass();
  steer_ = moveTowards(steer_, c.steer * steerLock(p, v), p.steeringSpeed * dt);

  float drive = 0;
  if (engineRunning_) {
    // Reverse tops out at a third of the forward speed. The pull falls with the square of the
    // speed: 0.75 at half the limit, 0.19 at nine tenths.
    float limit = c.throttle >= 0 ? p.maxSpeed : p.maxSpeed / 3;
    float pull = 1 - (v / limit) * (v / limit);
    // Throttle against the motion, or forward from rest, gets full pull. Past the limit in the
    // same direction there is none, and the truck coasts.
    if ((c.throttle > 0) != (v > 0))
      drive = c.throttle;
    else if (std::fabs(v) < limit)
      drive = c.throttle * std::max(0.0f, pull);
  }
  float brake = c.brake * p.brakeDeceleration;
  if (drive == 0 && brake == 0) brake = kCoastDeceleration;
  // Multiplying by the mass makes forces of the accelerations, so a heavy truck answers a preset
  // as a light one does.
  rig_->drive(drive * p.engineAcceleration * mass, brake * mass, steer_, c.handbrake);
}

void TruckController::updateWheelObjects() {
  if (!rig_) return;
  int n = std::min(rig_->wheelCount(), static_cast<int>(wheelObjects.size()));
  for (int i = 0; i < n; ++i)
    if (auto* w = wheelObjects[static_cast<std::size_t>(i)].get())
      w->transform().setLocalRotation(
          engine::Quat::euler({rig_->wheelSpinDegrees(i), rig_->wheelSteerDegrees(i), 0}));
}

void TruckController::updateEngineSound() {
  auto* s = engineSound.get();
  if (!s || !engineRunning_) return;
  float level = std::clamp(maxEngineSoundVolume / 3.0f, 0.0f, 1.0f);
  // Through the gears: the pitch climbs in each one and drops back at the shift.
  revs_.update(speed(), std::max(0.0f, controls_.throttle), float(world().deltaTime()));
  // 0 at idle and 1 at 2280 rpm, a little above the shift. At 2100 rpm it is 1450 / 1630 = 0.89,
  // which gives 0.94 of the level.
  float load =
      (revs_.rpm() - EngineRevs::kIdleRpm) / (EngineRevs::kShiftRpm + 180 - EngineRevs::kIdleRpm);
  s->loop = true;
  s->volume = level * (0.45f + 0.55f * std::clamp(load, 0.0f, 1.0f));
  s->pitch = revs_.pitch();
  if (!s->isPlaying() && level > 0) s->play();
}

int TruckController::wheelCount() const {
  return rig_ ? rig_->wheelCount() : 0;
}

bool TruckController::wheelOnGround(int wheel) const {
  return rig_ && wheel >= 0 && wheel < rig_->wheelCount() && rig_->wheelOnGround(wheel);
}

// Knocks up to 3 m/s are ignored. The rumble comes before the sound checks, so a player's crash
// reaches the hands even with no crash clip or with its volume at 0.
void TruckController::OnCollisionEnter(const engine::Collision& collision) {
  float impact = collision.relativeVelocity.length();
  if (impact <= kCrashSpeed) return;
  // A crash is felt in the hands too, harder the faster it was.
  if (auto* in = world().service<engine::Input>(); in && isPlayer) {
    // 6 m/s gives 0.5 and 12 or more gives 1; a knock just over the threshold would give 0.25 and
    // is raised to 0.3.
    float strength = std::clamp(impact / (4 * kCrashSpeed), 0.3f, 1.0f);
    in->rumble(strength, strength * 0.6f, 0.25);
  }
  auto* s = crashSound.get();
  float volume = std::clamp(vehicleSettings(world()).maxCrashSoundVolume / 4.0f, 0.0f, 1.0f);
  if (!s || volume <= 0) return;
  s->volume = volume;
  s->play();
}

}  // namespace kits
