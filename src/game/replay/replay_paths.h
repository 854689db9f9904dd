// A scene object's place as text, for the buttons a replay presses again: "s:" for the loaded
// scene or "p:" for the persistent one, then the names from the root down, separated by "/".
// A name shared with earlier siblings carries its place among them ("Button~2"). Names are
// written with %XX for the characters the path and the scenario words use themselves.
#pragma once

#include <string>

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace game {

std::string objectPath(const engine::GameObject& object);
// The object at that place in the loaded or persistent scene, or null.
engine::GameObject* objectAtPath(engine::World& world, const std::string& path);

}  // namespace game
