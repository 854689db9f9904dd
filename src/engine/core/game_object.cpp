/*
 * Keeps the object tree. A parent's child list or the scene's root list owns each placed object,
 * while parent_ and scene_ are plain back pointers that have to change along with it. Inside an
 * installed scene, changes of activity or place end in Lifecycle::refresh, which makes the
 * component callbacks. Placement watches are counted up the parent chain, so news of a move
 * descends only into subtrees that hold one.
 */
#include "engine/core/game_object.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/lifecycle.h"
#include "engine/core/placement_watcher.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"

namespace engine {

GameObject::GameObject(World& world, Scene* scene, std::string name)
    : world_(world), scene_(scene), name_(std::move(name)), transform_(*this) {
  world_.hierarchyChanged();
}

// The one place components leave the world's per-frame list, and the object its tag index, when
// it goes, whether it was destroyed or belonged to a scene that failed half-way through building.
GameObject::~GameObject() {
  // Members are destroyed after this body, so the components are still whole while the world
  // forgets them.
  for (const auto& c : components_)
    world_.forgetComponent(*c);
  world_.tagged(*this, false);
  world_.hierarchyChanged();
}

void GameObject::setTag(std::string tag) {
  if (tag == tag_) return;
  // The calls pass no tag, so the removal must come while tag_ still holds the old value and the
  // entry once it holds the new one.
  world_.tagged(*this, false);
  tag_ = std::move(tag);
  world_.tagged(*this, true);
}

bool GameObject::activeInHierarchy() const {
  for (const GameObject* o = this; o; o = o->parent_)
    if (!o->activeSelf_) return false;
  return true;
}

void GameObject::setActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  // In a scene still being built only the flag changes; the callbacks wait until it is installed.
  if (scene_ && scene_->installed()) Lifecycle::refresh(*this);
}

GameObject& GameObject::child(int index) const {
  if (index < 0 || index >= childCount())
    throw std::out_of_range("object '" + name_ + "' has no child " + std::to_string(index) +
                            " (it has " + std::to_string(childCount()) + ")");
  return *children_[static_cast<std::size_t>(index)];
}

std::vector<GameObject*> GameObject::children() const {
  std::vector<GameObject*> out;
  out.reserve(children_.size());
  for (const auto& c : children_)
    out.push_back(c.get());
  return out;
}

// Several children may share a name, so a failed match further down does not end the search: for
// "Door/Handle", a first "Door" without a "Handle" is passed over and the next "Door" is tried.
GameObject* GameObject::findChild(std::string_view nameOrPath) const {
  auto slash = nameOrPath.find('/');
  std::string_view head = nameOrPath.substr(0, slash);
  for (const auto& c : children_) {
    if (c->name_ != head) continue;
    if (slash == std::string_view::npos) return c.get();
    if (GameObject* found = c->findChild(nameOrPath.substr(slash + 1))) return found;
  }
  return nullptr;
}

GameObject& GameObject::createChild(std::string name) {
  auto child = std::make_unique<GameObject>(world_, scene_, std::move(name));
  GameObject& ref = *child;
  // Set before the refresh below, which walks parent_ to decide whether the child is active.
  child->parent_ = this;
  children_.push_back(std::move(child));
  if (scene_ && scene_->installed()) Lifecycle::refresh(ref);
  return ref;
}

void GameObject::setSceneRecursive(Scene* scene) {
  visit([scene](GameObject& o) { o.scene_ = scene; });
}

void GameObject::setParent(GameObject* parent, bool keepWorld) {
  if (parent == parent_) return;
  // Starts at the new parent itself, so parenting an object to itself is refused too. Nothing has
  // changed yet, so the throw leaves the tree as it was.
  for (GameObject* p = parent; p; p = p->parent_)
    if (p == this) throw std::invalid_argument("an object cannot become its own descendant");
  // Read while the old parent still applies; after the move these values could not be recovered.
  Vec3 pos = transform_.position();
  Quat rot = transform_.rotation();
  Vec3 scale = transform_.lossyScale();

  std::unique_ptr<GameObject> self = detachFromOwner();
  if (!self) throw std::logic_error("object '" + name_ + "' is not owned by its parent or scene");

  int watches = subtreeWatches_;
  // The count leaves the old chain before parent_ changes and joins the new one after. With 3
  // watches the old ancestors each lose 3, the new ones gain 3, and this object goes from 3 to 0
  // and back.
  addSubtreeWatches(-watches);
  parent_ = parent;
  addSubtreeWatches(watches);
  if (parent) {
    if (parent->scene_ != scene_) setSceneRecursive(parent->scene_);
    parent->children_.push_back(std::move(self));
  } else {
    scene_->adopt(std::move(self));
  }
  world_.hierarchyChanged();
  if (keepWorld) {
    transform_.setPositionAndRotation(pos, rot);
    Vec3 parentScale = parent ? parent->transform_.lossyScale() : Vec3{1, 1, 1};
    // World scale 6 under a parent scale of 2 gives local 3. A parent scale of 0 has no inverse,
    // so the world value is kept instead of dividing by zero.
    auto part = [](float world, float p) { return p == 0 ? world : world / p; };
    transform_.setLocalScale(
        {part(scale.x, parentScale.x), part(scale.y, parentScale.y), part(scale.z, parentScale.z)});
  } else {
    // The local values stay, so the new parent may have moved the object in the world and the
    // watchers must hear of it.
    placementChanged();
  }
  if (scene_ && scene_->installed()) Lifecycle::refresh(*this);
}

void GameObject::watchPlacement(PlacementWatcher& watcher) {
  watcher_ = &watcher;
  ++watches_;
  addSubtreeWatches(1);
}

void GameObject::unwatchPlacement() {
  // A surplus call is ignored, which keeps the counts from going negative.
  if (watches_ == 0) return;
  if (--watches_ == 0) watcher_ = nullptr;
  addSubtreeWatches(-1);
}

// Counted up the parent chain, so a moving truck with no static collider below it walks nothing.
void GameObject::addSubtreeWatches(int delta) {
  if (delta == 0) return;
  for (GameObject* o = this; o; o = o->parent_)
    o->subtreeWatches_ += delta;
}

void GameObject::placementChanged() {
  if (subtreeWatches_ == 0) return;
  if (watcher_) watcher_->placementChanged(*this);
  for (const auto& c : children_)
    c->placementChanged();
}

std::unique_ptr<GameObject> GameObject::detachFromOwner() {
  if (!parent_) return scene_ ? scene_->detach(*this) : nullptr;
  auto& siblings = parent_->children_;
  auto it = std::find_if(siblings.begin(), siblings.end(),
                         [this](const std::unique_ptr<GameObject>& c) { return c.get() == this; });
  if (it == siblings.end()) return nullptr;
  // Ownership is moved out first, so the erase drops an empty slot and not the object.
  std::unique_ptr<GameObject> self = std::move(*it);
  siblings.erase(it);
  return self;
}

void GameObject::attach(std::unique_ptr<Component> component) {
  Component& c = *component;
  // Must come first: Lifecycle::wake reads the object through this pointer.
  c.object_ = this;
  components_.push_back(std::move(component));
  world_.hierarchyChanged();
  world_.registerComponent(c);
  // On an object not yet active the component waits for Lifecycle::activate.
  if (lifecycleActive_) Lifecycle::wake(c);
}

}  // namespace engine
