// A set of objects or components kept up to date as they come and go, which hands them out in
// scene-walk order (SceneOrder). The order is worked out again only after the set or the
// hierarchy changed, so asking every frame costs a copy, not a search of the scene.
#pragma once

#include <cstdint>
#include <unordered_set>
#include <vector>

#include "engine/core/scene_order.h"

namespace engine {

class World;

template <class T>
class KeptList {
 public:
  void add(T& item) {
    if (members_.insert(&item).second) stale_ = true;
  }
  void remove(T& item) {
    if (members_.erase(&item)) stale_ = true;
  }
  bool empty() const { return members_.empty(); }
  std::size_t size() const { return members_.size(); }

  // The members in the loaded and persistent scenes, in walk order.
  const std::vector<T*>& ordered(const World& world, uint64_t hierarchyVersion) {
    if (stale_ || orderedAt_ != hierarchyVersion) {
      ordered_.assign(members_.begin(), members_.end());
      SceneOrder::sort(world, ordered_);
      orderedAt_ = hierarchyVersion;
      stale_ = false;
    }
    return ordered_;
  }

 private:
  std::unordered_set<T*> members_;
  std::vector<T*> ordered_;
  uint64_t orderedAt_ = 0;
  bool stale_ = true;
};

}  // namespace engine
