// The order in which a walk of the scenes meets objects: the loaded scene first, then the
// persistent one; roots in order; each object before its children, children in order; on one
// object, its components in order. The engine's kept lists (objects by tag, enabled canvases,
// cameras, key shortcuts...) answer in this order, as a search of the whole scene would.
#pragma once

#include <cstddef>
#include <vector>

namespace engine {

class Component;
class GameObject;
class World;

class SceneOrder {
 public:
  // Empty for an object outside the loaded and persistent scenes (one still being built).
  static std::vector<std::size_t> keyOf(const World& world, const GameObject& object);
  // Sorted into walk order; what lies outside the loaded and persistent scenes is dropped.
  static void sort(const World& world, std::vector<GameObject*>& objects);
  static void sort(const World& world, std::vector<Component*>& components);
};

}  // namespace engine
