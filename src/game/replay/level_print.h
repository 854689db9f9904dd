// A print of what decides how a level drives: the level's own objects, the start points, the
// trucks and everything else in the level scene that is not a screen, a ghost or another level, as
// the scene file builds them (names, tags, placement, components and their fields). A replay keeps
// the print of its level; when the level has changed since, the prints differ and the replay is
// not shown, since it would not play the same.
#pragma once

#include <string>
#include <vector>

namespace engine {
class Scene;
class World;
}  // namespace engine

namespace game {

// 16 hex digits; empty when the scene holds no level manager or no such level.
std::string levelPrint(const engine::Scene& scene, int level);
// The prints of every level of the scene at once, in one walk of it (index = level); empty when
// the scene holds no level manager.
std::vector<std::string> levelPrints(const engine::Scene& scene);
// The print of a level of the scene with that build index, built afresh from its file (the
// loaded scene has moved on since its start). Empty, with `error`, when it cannot be built.
std::string levelPrintOf(engine::World& world, int buildIndex, int level, std::string& error);

}  // namespace game
