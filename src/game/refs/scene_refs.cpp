#include "game/refs/scene_refs.h"

#include "engine/core/world.h"

namespace game {

engine::GameObject* checkedEntry(engine::World& world,
                                 const std::vector<engine::Live<engine::GameObject>>& list,
                                 int index, std::string_view what) {
  if (index < 0 || static_cast<std::size_t>(index) >= list.size()) {
    world.log().errorf("{}: index {} lies outside the {} entries the scene gives", what, index,
                       list.size());
    return nullptr;
  }
  engine::GameObject* entry = list[static_cast<std::size_t>(index)].get();
  if (!entry) world.log().errorf("{}: entry {} is not set in the scene", what, index);
  return entry;
}

engine::GameObject* checkedChild(engine::World& world, engine::GameObject& parent, int index,
                                 std::string_view what) {
  if (index < 0 || index >= parent.childCount()) {
    world.log().errorf("{}: index {} lies outside the {} children of '{}'", what, index,
                       parent.childCount(), parent.name());
    return nullptr;
  }
  return &parent.child(index);
}

void setShown(const engine::Live<engine::GameObject>& object, bool shown) {
  setShown(object.get(), shown);
}

void setShown(engine::GameObject* object, bool shown) {
  if (object) object->setActive(shown);
}

}  // namespace game
