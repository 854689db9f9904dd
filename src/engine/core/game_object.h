// A named, tagged object of a scene with its placement, its components and its children.
// Objects are shown and hidden rather than created and freed; `World::destroy` takes effect at
// the end of the frame.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/live.h"
#include "engine/core/transform.h"

namespace engine {

class PlacementWatcher;
class Scene;
class World;

class GameObject : public Trackable {
 public:
  static constexpr std::string_view kUntagged = "Untagged";

  GameObject(World& world, Scene* scene, std::string name);
  ~GameObject() override;

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag);
  bool compareTag(std::string_view tag) const { return tag_ == tag; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  void setActive(bool active);

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  GameObject* parent() const { return parent_; }
  // Moves this object under `parent` (nullptr: a root of its scene). With keepWorld the world
  // placement stays where it was.
  void setParent(GameObject* parent, bool keepWorld = true);
  int childCount() const { return static_cast<int>(children_.size()); }
  // Child by position; throws std::out_of_range when there is no such child.
  GameObject& child(int index) const;
  // A new child, active, at the parent's origin.
  GameObject& createChild(std::string name);
  std::vector<GameObject*> children() const;
  // A direct child by name, or a path of names separated by '/'.
  GameObject* findChild(std::string_view nameOrPath) const;

  // `watcher` hears of every change of this object's world placement until as many unwatch
  // calls have come; one object has one watcher at a time.
  void watchPlacement(PlacementWatcher& watcher);
  void unwatchPlacement();

  Scene* scene() const { return scene_; }
  World& world() const { return world_; }
  bool destroyRequested() const { return destroyRequested_; }

  template <class T, class... A>
  T& addComponent(A&&... args) {
    auto c = std::make_unique<T>(std::forward<A>(args)...);
    T& ref = *c;
    attach(std::move(c));
    return ref;
  }
  Component& addComponent(std::unique_ptr<Component> component) {
    Component& ref = *component;
    attach(std::move(component));
    return ref;
  }

  template <class T>
  T* getComponent() const {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyRequested_) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> getComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (auto* t = getComponent<T>()) return t;
    for (const auto& ch : children_)
      if (auto* t = ch->getComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  T* getComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_)
      if (auto* t = o->getComponent<T>()) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Visits this object and all below it, parents first.
  template <class F>
  void visit(F&& f) {
    f(*this);
    for (std::size_t i = 0; i < children_.size(); ++i)
      children_[i]->visit(f);
  }

 private:
  friend class World;
  friend class Scene;
  friend class Lifecycle;
  friend class Component;
  friend class Transform;
  friend class SceneOrder;

  // Tells the watchers at and below this object that their world placement changed.
  void placementChanged();
  void addSubtreeWatches(int delta);
  void attach(std::unique_ptr<Component> component);
  void setSceneRecursive(Scene* scene);
  // Takes this object out of its parent's children or its scene's roots and hands over the
  // ownership; null when neither holds it.
  std::unique_ptr<GameObject> detachFromOwner();

  World& world_;
  Scene* scene_;
  std::string name_;
  std::string tag_{kUntagged};
  bool activeSelf_ = true;
  bool lifecycleActive_ = false;  // the active state the components were last told of
  bool destroyRequested_ = false;
  GameObject* parent_ = nullptr;
  PlacementWatcher* watcher_ = nullptr;
  int watches_ = 0;         // on this object
  int subtreeWatches_ = 0;  // on this object and all below it: a move walks only where they are
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Transform transform_;
};

}  // namespace engine
