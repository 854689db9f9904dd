// A loaded scene: its root objects and its build index. The persistent scene holds the objects
// that survive scene changes.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class World;

class Scene {
 public:
  static constexpr int kPersistentIndex = -1;

  Scene(World& world, int buildIndex, std::string name);
  ~Scene();

  int buildIndex() const { return buildIndex_; }
  const std::string& name() const { return name_; }
  bool persistent() const { return buildIndex_ == kPersistentIndex; }
  // True once the scene is part of the world; objects of a scene still being built get no
  // lifecycle calls until then.
  bool installed() const { return installed_; }
  World& world() const { return world_; }

  GameObject& createRoot(std::string name);
  std::vector<GameObject*> roots() const;
  std::size_t rootCount() const { return roots_.size(); }

 private:
  friend class World;
  friend class GameObject;
  friend class SceneOrder;

  std::unique_ptr<GameObject> detach(GameObject& root);
  void adopt(std::unique_ptr<GameObject> root);

  World& world_;
  int buildIndex_;
  std::string name_;
  bool installed_ = false;
  std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace engine
