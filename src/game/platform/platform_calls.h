// The few platform settings that game code changes from many places: the listener's master
// volume, the vehicle package's sound limits, control scheme and headlights. Each call tolerates
// a missing service or a missing player truck (a scene without one, a unit test), doing nothing.
#pragma once

namespace engine {
class Device;
class GameObject;
class World;
}  // namespace engine

namespace game::platform {

void setMasterVolume(engine::World& world, float volume);

// The vehicle package's current player truck controller: its maximum engine sound volume
// (0 silent, 3 normal) and its engine.
void setMaxEngineSound(engine::World& world, float volume);
void stopPlayerEngine(engine::World& world);
void setLowBeam(engine::World& world);
void setHighBeam(engine::World& world);

// The package settings.
void setMaxCrashSound(engine::World& world, float volume);
// The package's mobile control schemes.
void useSteeringWheel(engine::World& world);
void useGyroTilt(engine::World& world);
void useTouchButtons(engine::World& world);
void setBehaviourIndex(engine::World& world, int index);

// Zeroes the linear velocity of an object's rigid body, if it has one.
void stopBody(engine::GameObject* object);

// Shakes the game controller, where it has motors: a heavy, short jolt for a splash.
void rumbleSplash(engine::World& world);

bool networkReachable(engine::World& world);
engine::Device* device(engine::World& world);

}  // namespace game::platform
