// Drives a truck: sits on the truck's root object beside its Rigidbody (the colliders are on
// children tagged "Player") and turns the driver's wishes into drive, brakes and steering on the
// wheels. It also runs the engine and crash sounds, the headlights and the wheel models.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/live.h"
#include "engine/data/type_builder.h"
#include "kits/vehicle/drive_controls.h"
#include "kits/vehicle/driving_preset.h"
#include "kits/vehicle/engine_revs.h"
#include "kits/vehicle/route_autopilot.h"
#include "kits/vehicle/vehicle_rig.h"

namespace kits {

class TruckController : public engine::Component {
  RIGWAY_COMPONENT(TruckController)
 public:
  static void describe(engine::TypeBuilder<TruckController>& t);

  bool isPlayer = true;
  // 0 silent, 3 normal.
  float maxEngineSoundVolume = 3;
  float wheelRadius = 0.5f;
  // Wheel centres in the truck's frame; the first two steer.
  std::vector<engine::Vec3> wheelPositions{
      {-1.0f, 0.5f, 1.6f}, {1.0f, 0.5f, 1.6f}, {-1.0f, 0.5f, -1.6f}, {1.0f, 0.5f, -1.6f}};
  float suspensionRest = 0.4f;
  // This truck against the handling preset: its engine's pull, its top speed, its tyres' grip
  // and how far its front wheels turn (1 = the preset as it stands).
  float powerFactor = 1;
  float topSpeedFactor = 1;
  float gripFactor = 1;
  float steerFactor = 1;
  // What the speedometer reads, km/h forward (negative backing up); updated every frame.
  float speedKmh = 0;
  engine::Live<engine::AudioSource> engineSound;
  engine::Live<engine::AudioSource> crashSound;
  std::vector<engine::Live<engine::GameObject>> lowBeamLights;
  std::vector<engine::Live<engine::GameObject>> highBeamLights;
  std::vector<engine::Live<engine::GameObject>> wheelObjects;

  TruckController();
  ~TruckController() override;

  void stopEngine();
  void startEngine();
  bool engineRunning() const { return engineRunning_; }

  // Held until changed or cleared; it wins over the autopilot and the player.
  void setInput(float throttle, float steer, float brake, bool handbrake);
  void clearInputOverride() { override_.reset(); }
  // The frame in which the truck last took its controls (controls() below): a replay records
  // them and gives them back through setInput.
  uint64_t controlsFrame() const { return controlsFrame_; }
  // Drives along a route until cleared; it wins over the player.
  void setAutopilot(std::unique_ptr<RouteAutopilot> autopilot) {
    autopilot_ = std::move(autopilot);
  }
  void clearAutopilot() { autopilot_.reset(); }
  RouteAutopilot* autopilot() const { return autopilot_.get(); }

  void setLowBeam(bool on);
  void setHighBeam(bool on);
  bool lowBeamOn() const { return lowBeam_; }
  bool highBeamOn() const { return highBeam_; }
  void toggleLowBeam() { setLowBeam(!lowBeam_); }
  void toggleHighBeam() { setHighBeam(!highBeam_); }

  // Metres per second along the truck's forward axis; negative when backing up.
  float speed() const;
  // Degrees the front wheels are turned, positive to the right.
  float steerAngle() const { return steer_; }
  // How many of its wheels touch the ground (0 while it has no rig).
  int wheelsOnGround() const;
  // The preset with this truck's own figures applied.
  DrivingPreset handling(const DrivingPreset& preset) const;
  // What the driver asked for in the last frame.
  const DriveControls& controls() const { return controls_; }
  int wheelCount() const;
  bool wheelOnGround(int wheel) const;
  const EngineRevs& revs() const { return revs_; }

  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnCollisionEnter(const engine::Collision& collision) override;

 private:
  bool ensureRig(const DrivingPreset& handling);
  DriveControls currentControls(const DrivingPreset& handling);
  float steerLock(const DrivingPreset& handling, float speed) const;
  // From the steering axle to the middle of the axles behind it.
  float wheelBase() const;
  AutopilotTruck autopilotShape(const DrivingPreset& handling) const;
  void applyControls(const DriveControls& c, const DrivingPreset& preset, float dt);
  void updateWheelObjects();
  void updateEngineSound();
  static void showAll(const std::vector<engine::Live<engine::GameObject>>& objects, bool on);

  std::unique_ptr<VehicleRig> rig_;
  // The handling the rig was tuned with.
  DrivingPreset rigHandling_;
  std::optional<DriveControls> override_;
  std::unique_ptr<RouteAutopilot> autopilot_;
  bool engineRunning_ = true;
  bool lowBeam_ = false;
  bool highBeam_ = false;
  float steer_ = 0;
  DriveControls controls_;
  EngineRevs revs_;
  uint64_t controlsFrame_ = 0;
};

}  // namespace kits
