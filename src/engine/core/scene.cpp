/*
 * Owns the root objects of one scene, and through them the trees below. Roots enter by createRoot
 * or adopt and leave, ownership included, by detach; GameObject::setParent uses the last two to
 * move objects.
 */
#include "engine/core/scene.h"

#include "engine/core/game_object.h"
#include "engine/core/lifecycle.h"
#include "engine/core/world.h"

namespace engine {

Scene::Scene(World& world, int buildIndex, std::string name)
    : world_(world), buildIndex_(buildIndex), name_(std::move(name)) {}

// Defined here because destroying the owned roots needs the complete GameObject type.
Scene::~Scene() = default;

GameObject& Scene::createRoot(std::string name) {
  auto obj = std::make_unique<GameObject>(world_, this, std::move(name));
  GameObject& ref = *obj;
  roots_.push_back(std::move(obj));
  if (installed_) Lifecycle::refresh(ref);
  return ref;
}

std::vector<GameObject*> Scene::roots() const {
  std::vector<GameObject*> out;
  out.reserve(roots_.size());
  for (const auto& r : roots_)
    out.push_back(r.get());
  return out;
}

// From the back: a scene is unloaded last root first.
std::unique_ptr<GameObject> Scene::detach(GameObject& root) {
  for (auto it = roots_.rbegin(); it != roots_.rend(); ++it)
    if (it->get() == &root) {
      auto out = std::move(*it);
      // base() lies one past the element a reverse iterator names, hence the step: for the last of
      // three roots it.base() is position 3 and this erases position 2.
      roots_.erase(std::next(it).base());
      world_.hierarchyChanged();
      return out;
    }
  return nullptr;
}

void Scene::adopt(std::unique_ptr<GameObject> root) {
  root->setSceneRecursive(this);
  roots_.push_back(std::move(root));
  world_.hierarchyChanged();
}

}  // namespace engine
