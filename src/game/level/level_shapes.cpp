/*
 * Turns an object tree into a flat list of boxes and spheres and answers point questions against
 * it. The constructor walks the tree once and copies each collider's placement, so later moves of
 * the objects are not seen. The queries filter the list by kind and leave the geometry to one
 * shared test, inside.
 */
#include "game/level/level_shapes.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/sphere_collider.h"

namespace game {

LevelShapes::LevelShapes(const engine::GameObject& root) {
  collect(root);
}

// Parents come before children, and boxes before spheres on the same object. The queries return
// the first match, so this order decides which of several overlapping shapes is reported.
void LevelShapes::collect(const engine::GameObject& object) {
  const engine::Transform& t = object.transform();
  auto base = [&](const engine::Collider& c) {
    Shape s;
    s.object = &object;
    s.position = t.position();
    s.rotation = t.rotation();
    s.scale = t.lossyScale();
    s.center = c.center;
    s.trigger = c.isTrigger;
    s.water = object.compareTag("water");
    return s;
  };
  for (const auto* box : object.getComponents<engine::BoxCollider>()) {
    Shape s = base(*box);
    s.size = box->size;
    shapes_.push_back(s);
  }
  for (const auto* sphere : object.getComponents<engine::SphereCollider>()) {
    Shape s = base(*sphere);
    s.box = false;
    s.radius = sphere->radius;
    shapes_.push_back(s);
  }
  for (const auto* child : object.children())
    collect(*child);
}

// In the shape's own frame, so a turned or tilted box is judged by its own faces.
bool LevelShapes::inside(const Shape& s, engine::Vec3 p, bool orBelowTop) {
  // Position, rotation and scale are undone in that order, after which the collider's unscaled
  // size applies. A box of size 1 scaled by 4 reaches 2 m from its middle: a point 1.5 m out
  // becomes 0.375, within the half size of 0.5. The lower limit on the scale avoids a division by
  // zero.
  engine::Vec3 local = s.rotation.inverse() * (p - s.position);
  local = {local.x / std::max(1e-6f, s.scale.x), local.y / std::max(1e-6f, s.scale.y),
           local.z / std::max(1e-6f, s.scale.z)};
  engine::Vec3 d = local - s.center;
  if (!s.box) {
    float r = s.radius;
    // Here the sphere counts as an upright column of its radius, open at the bottom.
    if (orBelowTop) return d.x * d.x + d.z * d.z <= r * r && d.y <= r;
    return d.dot(d) <= r * r;
  }
  engine::Vec3 h = s.size * 0.5f;
  bool footprint = std::fabs(d.x) <= h.x && std::fabs(d.z) <= h.z;
  if (orBelowTop) return footprint && d.y <= h.y;
  return footprint && std::fabs(d.y) <= h.y;
}

const LevelShapes::Shape* LevelShapes::solidAt(engine::Vec3 p) const {
  for (const Shape& s : shapes_)
    if (!s.trigger && !s.water && inside(s, p, false)) return &s;
  return nullptr;
}

const LevelShapes::Shape* LevelShapes::triggerAt(engine::Vec3 p,
                                                 const engine::GameObject& owner) const {
  for (const Shape& s : shapes_)
    if (s.trigger && s.object == &owner && inside(s, p, false)) return &s;
  return nullptr;
}

const LevelShapes::Shape* LevelShapes::waterAt(engine::Vec3 p) const {
  for (const Shape& s : shapes_)
    if (s.water && !s.trigger && inside(s, p, true)) return &s;
  return nullptr;
}

// Samples start 5 cm below the point, so ground exactly at its height is found, and go on in 10 cm
// steps: a depth of 0.3 tests about 0.05, 0.15 and 0.25. A depth under 0.05 tests nothing and
// gives false.
bool LevelShapes::standsOn(engine::Vec3 p, float depth) const {
  for (float d = 0.05f; d <= depth; d += 0.1f)
    if (solidAt({p.x, p.y - d, p.z})) return true;
  return false;
}

std::string LevelShapes::where(engine::Vec3 p) {
  return fmt::format("({:.1f}, {:.1f}, {:.1f})", p.x, p.y, p.z);
}

}  // namespace game
