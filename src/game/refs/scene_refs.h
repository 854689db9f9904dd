// Checked use of the references a scene gives a component. Lists are indexed with saved values
// ("CurrentCar", the selected level) that a damaged store can push out of range, so an index is
// looked up with a bounds check and a miss becomes an error line instead of a crash.
#pragma once

#include <string>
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

// The objects of a list field of the live (published) instance of a component class, reached by
// the class's and the field's names as scene data reaches them: for a class of a module above
// the caller's. Unset entries come back as null; no live instance or no such list field gives an
// empty list and an error line.
std::vector<engine::GameObject*> publishedList(engine::World& world, const std::string& typeName,
                                               const std::string& fieldName);

// Shows or hides a referenced object; a reference the scene left unset is skipped.
void setShown(const engine::Live<engine::GameObject>& object, bool shown);
void setShown(engine::GameObject* object, bool shown);

}  // namespace game
