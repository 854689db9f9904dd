// Hears when an object's world placement changes: its own placement, a parent's, or its place in
// the hierarchy. Physics watches the objects of its static colliders and triggers this way, so a
// level's thousands of still colliders cost nothing until one of them is moved.
#pragma once

namespace engine {

class GameObject;

class PlacementWatcher {
 public:
  virtual void placementChanged(GameObject& object) = 0;

 protected:
  ~PlacementWatcher() = default;
};

}  // namespace engine
