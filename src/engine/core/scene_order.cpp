/*
 * Sorts objects and components by keys of numbers compared from the left: scene rank, root index,
 * then a child position for each level down. A key that begins a longer one sorts first, which
 * puts a parent before its children.
 */
#include "engine/core/scene_order.h"

#include <algorithm>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"

namespace engine {

namespace {

template <class Owned, class T>
std::size_t indexIn(const std::vector<std::unique_ptr<Owned>>& list, const T* item) {
  // A linear search; an item that is not found gets the position after the last.
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == item) return i;
  return list.size();
}

template <class T, class KeyOf>
void sortByKey(std::vector<T*>& items, KeyOf&& keyOf) {
  std::vector<std::pair<std::vector<std::size_t>, T*>> keyed;
  keyed.reserve(items.size());
  for (T* item : items) {
    // Each key is built once here, as it costs a walk up the tree with a search per level. Items
    // with an empty key drop out of the list.
    auto key = keyOf(*item);
    if (!key.empty()) keyed.emplace_back(std::move(key), item);
  }
  std::sort(keyed.begin(), keyed.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  items.clear();
  for (auto& k : keyed)
    items.push_back(k.second);
}

}  // namespace

// Built from the object upwards, then reversed. The second child of the current scene's first root
// collects 2, 0, 0 and gets {0, 0, 2}.
std::vector<std::size_t> SceneOrder::keyOf(const World& world, const GameObject& object) {
  std::vector<std::size_t> key;
  const GameObject* o = &object;
  // Children count from 1: a component's key puts 0 there, so an object's own components come
  // before anything of its children.
  for (; o->parent_; o = o->parent_)
    key.push_back(indexIn(o->parent_->children_, o) + 1);
  const Scene* scene = o->scene_;
  std::size_t rank = 0;
  if (scene == world.current_.get())
    rank = 0;
  else if (scene == world.persistent_.get())
    rank = 1;
  else
    return {};
  key.push_back(indexIn(scene->roots_, o));
  key.push_back(rank);
  std::reverse(key.begin(), key.end());
  return key;
}

void SceneOrder::sort(const World& world, std::vector<GameObject*>& objects) {
  sortByKey(objects, [&](const GameObject& o) { return keyOf(world, o); });
}

void SceneOrder::sort(const World& world, std::vector<Component*>& components) {
  sortByKey(components, [&](const Component& c) {
    const GameObject& o = c.gameObject();
    auto key = keyOf(world, o);
    if (!key.empty()) {
      // The second component of object {0, 0, 2} gets {0, 0, 2, 0, 1}, ahead of the first child's
      // {0, 0, 2, 1}.
      key.push_back(0);
      key.push_back(indexIn(o.components_, &c));
    }
    return key;
  });
}

}  // namespace engine
