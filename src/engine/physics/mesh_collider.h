// A static triangle mesh: `vertices` in the object's frame and `triangles` as index triples.
// `shape` = "ramp" builds a wedge from `size` instead: its footprint is size.x by size.z around
// the origin and it rises along +Z from 0 to size.y.
#pragma once

#include <string>
#include <vector>

#include "engine/physics/collider.h"

namespace engine {

class MeshCollider : public Collider {
  RIGWAY_COMPONENT(MeshCollider)
 public:
  static void describe(TypeBuilder<MeshCollider>& t);

  std::vector<Vec3> vertices;
  std::vector<int> triangles;
  std::string shape;
  Vec3 size{1, 1, 1};

  std::unique_ptr<btCollisionShape> createShape(Vec3 scale, bool dynamic) const override;

 private:
  // The mesh the collider stands for, after `shape` has been applied; false when it has none.
  bool meshData(std::vector<Vec3>& points, std::vector<int>& indices) const;
};

}  // namespace engine
