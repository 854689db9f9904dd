#include "kits/vehicle/truck_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "kits/vehicle/vehicle_settings.h"

namespace kits {

namespace {

constexpr float kCrashSpeed = 3;  // m/s of closing speed that sounds like a crash
// A rolling truck slows by itself: tyres and engine drag, in m/s^2.
constexpr float kCoastDeceleration = 0.6f;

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

void TruckController::OnEnable() {
  if (isPlayer) vehicleSettings(world()).activePlayer = this;
}

void TruckController::Start() {
  showAll(lowBeamLights, lowBeam_);
  showAll(highBeamLights, highBeam_);
}

void TruckController::OnDisable() {
  rig_.reset();
  rigPreset_ = nullptr;
}

bool TruckController::ensureRig(const DrivingPreset& preset) {
  auto* physics = world().service<engine::PhysicsWorld>();
  auto* rb = gameObject().getComponent<engine::Rigidbody>();
  if (!physics || !rb || !rb->native() || rb->isKinematic) {
    rig_.reset();
    return false;
  }
  if (!rig_ || !rig_->attachedTo(*rb)) {
    rig_.reset();
    rig_ = std::make_unique<VehicleRig>(
        *physics, *rb, WheelLayout{wheelPositions, wheelRadius, suspensionRest}, preset);
    rigPreset_ = &preset;
  } else if (rigPreset_ != &preset) {
    rig_->applyPreset(preset);
    rigPreset_ = &preset;
  }
  return true;
}

DriveControls TruckController::currentControls(const DrivingPreset& preset) const {
  if (override_) return *override_;
  if (autopilot_)
    return DriveControls::toward(transform(), *autopilot_, speed(), preset.maxSteerAngle);
  if (isPlayer) return DriveControls::fromPlayer(world(), speed());
  return DriveControls{0, 0, 0, false};
}

void TruckController::Update() {
  const DrivingPreset& preset = vehicleSettings(world()).activePreset(world().log());
  if (ensureRig(preset)) applyControls(currentControls(preset), preset, float(world().deltaTime()));
  updateWheelObjects();
  updateEngineSound(preset);
}

void TruckController::applyControls(const DriveControls& c, const DrivingPreset& p, float dt) {
  float v = speed();
  float mass = rig_->chassisMass();
  // Less lock at speed keeps a quick flick of the wheel from tipping a loaded truck.
  float lock = p.maxSteerAngle * std::clamp(1.0f - std::fabs(v) / (p.maxSpeed * 1.6f), 0.35f, 1.0f);
  steer_ = moveTowards(steer_, c.steer * lock, p.steeringSpeed * dt);

  float drive = 0;
  if (engineRunning_) {
    float limit = c.throttle >= 0 ? p.maxSpeed : p.maxSpeed / 3;
    if (std::fabs(v) < limit || (c.throttle > 0) != (v > 0)) drive = c.throttle;
  }
  float brake = c.brake * p.brakeDeceleration;
  if (drive == 0 && brake == 0) brake = kCoastDeceleration;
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

void TruckController::updateEngineSound(const DrivingPreset& preset) {
  auto* s = engineSound.get();
  if (!s || !engineRunning_) return;
  float level = std::clamp(maxEngineSoundVolume / 3.0f, 0.0f, 1.0f);
  float revs = std::clamp(std::fabs(speed()) / std::max(1.0f, preset.maxSpeed), 0.0f, 1.0f);
  s->loop = true;
  s->volume = level * (0.45f + 0.55f * revs);
  s->pitch = 0.8f + 0.9f * revs;
  if (!s->isPlaying() && level > 0) s->play();
}

void TruckController::OnCollisionEnter(const engine::Collision& collision) {
  if (collision.relativeVelocity.length() <= kCrashSpeed) return;
  auto* s = crashSound.get();
  float volume = std::clamp(vehicleSettings(world()).maxCrashSoundVolume / 4.0f, 0.0f, 1.0f);
  if (!s || volume <= 0) return;
  s->volume = volume;
  s->play();
}

}  // namespace kits
