// Checked use of the references a scene gives a component. Lists are indexed with saved values
// ("CurrentCar", the selected level) that a damaged store can push out of range, so an index is
// looked up with a bounds check and a miss becomes an error line instead of a crash.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/live.h"

namespace engine {
class World;
}

namespace game {

// list[index], or null with an error line naming `what` and the index when the index lies
// outside the list or the entry is unset.
engine::GameObject* checkedEntry(engine::World& world,
                                 const std::vector<engine::Live<engine::GameObject>>& list,
                                 int index, std::string_view what);

// Child `index` of `parent`, or null with an error line.
engine::GameObject* checkedChild(engine::World& world, engine::GameObject& parent, int index,
                                 std::string_view what);

// Shows or hides a referenced object; a reference the scene left unset is skipped.
void setShown(const engine::Live<engine::GameObject>& object, bool shown);
void setShown(engine::GameObject* object, bool shown);

}  // namespace game
