// The colliders of one level, as plain geometry for the level checker: boxes and spheres in
// world space, each with what touching it means (solid, water, a trigger), so a point can be
// asked whether it is inside something, under water, or standing on something.
#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {
class GameObject;
}

namespace game {

class LevelShapes {
 public:
  struct Shape {
    const engine::GameObject* object = nullptr;
    bool box = true;
    engine::Vec3 position;  // of the object
    engine::Quat rotation;
    engine::Vec3 scale{1, 1, 1};
    engine::Vec3 center;
    engine::Vec3 size{1, 1, 1};  // boxes
    float radius = 0.5f;         // spheres
    bool trigger = false;
    bool water = false;
  };

  // Every box and sphere collider under `root`, switched on or not.
  explicit LevelShapes(const engine::GameObject& root);

  // The first shape that holds `p`, of the kind asked for; null when none does.
  const Shape* solidAt(engine::Vec3 p) const;
  const Shape* triggerAt(engine::Vec3 p, const engine::GameObject& owner) const;
  // A water shape that `p` lies inside or under (within its footprint, below its top).
  const Shape* waterAt(engine::Vec3 p) const;
  // Something solid (not water) within `depth` metres below `p`.
  bool standsOn(engine::Vec3 p, float depth) const;

  static std::string where(engine::Vec3 p);

 private:
  static bool inside(const Shape& s, engine::Vec3 p, bool orBelowTop);
  void collect(const engine::GameObject& object);

  std::vector<Shape> shapes_;
};

}  // namespace game
