/*
 * Forwards small requests from game code to the world's services and to the vehicle package's
 * settings. Services and the player truck are looked up on each call and tested for null, so no
 * pointer is kept here that a scene change could leave stale. The package settings come back as a
 * reference and are written directly, whether or not a player truck exists.
 */
#include "game/platform/platform_calls.h"

#include "engine/audio/audio.h"
#include "engine/core/world.h"
#include "engine/device/device.h"
#include "engine/input/input.h"
#include "engine/physics/rigidbody.h"
#include "kits/vehicle/truck_controller.h"
#include "kits/vehicle/vehicle_settings.h"

namespace game::platform {

void setMasterVolume(engine::World& world, float volume) {
  if (auto* audio = world.service<engine::Audio>()) audio->setMasterVolume(volume);
}

namespace {
// May return null, so callers test the result before they use it.
kits::TruckController* player(engine::World& world) {
  return kits::vehicleSettings(world).currentPlayer();
}
}  // namespace

void setMaxEngineSound(engine::World& world, float volume) {
  if (auto* truck = player(world)) truck->maxEngineSoundVolume = volume;
}

void stopPlayerEngine(engine::World& world) {
  if (auto* truck = player(world)) truck->stopEngine();
}

void setLowBeam(engine::World& world) {
  if (auto* truck = player(world)) truck->setLowBeam(true);
}

void setHighBeam(engine::World& world) {
  if (auto* truck = player(world)) truck->setHighBeam(true);
}

void setMaxCrashSound(engine::World& world, float volume) {
  kits::vehicleSettings(world).maxCrashSoundVolume = volume;
}

// This and the two calls below write the same field, so the last call decides the scheme.
void useSteeringWheel(engine::World& world) {
  kits::vehicleSettings(world).controlScheme = kits::ControlScheme::SteeringWheel;
}

void useGyroTilt(engine::World& world) {
  kits::vehicleSettings(world).controlScheme = kits::ControlScheme::GyroTilt;
}

void useTouchButtons(engine::World& world) {
  kits::vehicleSettings(world).controlScheme = kits::ControlScheme::TouchButtons;
}

void setBehaviourIndex(engine::World& world, int index) {
  kits::vehicleSettings(world).behaviourIndex = index;
}

// A null object is accepted. The velocity is written once, so later forces can set the body moving
// again.
void stopBody(engine::GameObject* object) {
  if (!object) return;
  if (auto* body = object->getComponent<engine::Rigidbody>()) body->setVelocity({});
}

// Null when the world has no device service; callers must test it, as networkReachable does.
engine::Device* device(engine::World& world) {
  return world.service<engine::Device>();
}

// Without a device the network counts as unreachable.
bool networkReachable(engine::World& world) {
  auto* d = device(world);
  return d && d->networkReachable();
}

void rumbleSplash(engine::World& world) {
  if (auto* in = world.service<engine::Input>()) in->rumble(0.9f, 0.4f, 0.45);
}

}  // namespace game::platform
