/*
 * Resolves an index, or a class and field name, to scene objects and reports failed lookups in the
 * log. checkedEntry and checkedChild test the index before using it, while publishedList goes
 * through the type registry to the class's live instance. Results are plain pointers that may be
 * null; setShown skips null, so a lookup's result can go straight to it.
 */
#include "game/refs/scene_refs.h"

#include "engine/core/world.h"

namespace game {

engine::GameObject* checkedEntry(engine::World& world,
                                 const std::vector<engine::Live<engine::GameObject>>& list,
                                 int index, std::string_view what) {
  // With 3 entries the valid indices are 0 to 2; an empty list rejects every index.
  if (index < 0 || static_cast<std::size_t>(index) >= list.size()) {
    world.log().errorf("{}: index {} lies outside the {} entries the scene gives", what, index,
                       list.size());
    return nullptr;
  }
  engine::GameObject* entry = list[static_cast<std::size_t>(index)].get();
  // An index in range can still meet an unset entry, which gets its own message and also returns
  // null.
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

std::vector<engine::GameObject*> publishedList(engine::World& world, const std::string& typeName,
                                               const std::string& fieldName) {
  std::vector<engine::GameObject*> out;
  const engine::TypeInfo* type = world.types().find(typeName);
  engine::Component* live = type ? type->instance() : nullptr;
  const engine::FieldInfo* field = type ? type->field(fieldName) : nullptr;
  // An unknown type leaves both live and field null, and the null tests come first so that the
  // kind is read only from a field that exists.
  if (!live || !field || field->type.kind != engine::FieldKind::List) {
    world.log().errorf("no live {} with a list {} to use", typeName, fieldName);
    return out;
  }
  engine::FieldValue value = field->get(live);
  if (!value.is<engine::FieldList>()) return out;
  // Entries that hold no object are kept as null rather than skipped, so positions match the
  // scene's list: A, unset, C becomes A, null, C.
  for (const engine::FieldValue& e : value.as<engine::FieldList>())
    out.push_back(e.is<engine::GameObject*>() ? e.as<engine::GameObject*>() : nullptr);
  return out;
}

void setShown(const engine::Live<engine::GameObject>& object, bool shown) {
  setShown(object.get(), shown);
}

void setShown(engine::GameObject* object, bool shown) {
  if (object) object->setActive(shown);
}

}  // namespace game
