// The game's own actions beside the vehicle package's driving ones, with their default keys and
// controller buttons, and the keys the game keeps for itself. All of them are on the controls
// page of the settings, in the order defined here.
#pragma once

namespace engine {
class InputActions;
class Log;
class World;
}  // namespace engine

namespace game {

struct GameAction {
  static constexpr const char* kHorn = "Horn";
  static constexpr const char* kPause = "Pause";
  static constexpr const char* kCamera = "Camera";
  static constexpr const char* kTarget = "Target";
};

// Every action the player can rebind: the driving ones, then the game's.
void defineAllActions(engine::InputActions& actions, engine::Log* log = nullptr);

// The player's saved bindings over the defaults (at start-up and at each fresh start), and
// saving them after a change.
void loadBindings(engine::World& world);
void saveBindings(engine::World& world);

// Whether the action went down this frame, through the world's bindings (the defaults when the
// world has none).
bool actionDown(engine::World& world, const char* action);

}  // namespace game
