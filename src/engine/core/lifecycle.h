// Tells components about their object becoming active or inactive in the hierarchy, and about
// its end. Re-checks the state before every call, because callbacks may change it again.
#pragma once

namespace engine {

class GameObject;
class Component;

class Lifecycle {
 public:
  // Brings the components of `root` and everything below it in line with their active state.
  static void refresh(GameObject& root);
  // Awake (once) and OnEnable for one component whose object is active.
  static void wake(Component& c);
  // OnDisable, OnDestroy and the end of the tasks of everything below `root`.
  static void teardown(GameObject& root);
  static void teardown(Component& c);

 private:
  static void activate(GameObject& o);
  static void deactivate(GameObject& o);
};

}  // namespace engine
