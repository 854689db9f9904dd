/*
 * Builds a Bullet shape from either a named built-in form or the component's own vertices and
 * triangles. meshData first reduces both sources to points and checked indices; createShape then
 * scales the points and makes a convex hull for dynamic bodies or a triangle mesh for the rest.
 * Without a usable triangle there is no shape and the result is null.
 */
#include "engine/physics/mesh_collider.h"

#include <btBulletDynamicsCommon.h>

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace engine {

namespace {

// btBvhTriangleMeshShape only borrows its mesh; this keeps the two together.
struct MeshStorage {
  std::unique_ptr<btTriangleMesh> mesh = std::make_unique<btTriangleMesh>();
};

// Bases are built in order and destroyed in reverse, so with MeshStorage first the mesh exists
// before the Bullet shape reads it and outlives that shape.
class OwnedMeshShape : private MeshStorage, public btBvhTriangleMeshShape {
 public:
  explicit OwnedMeshShape(std::unique_ptr<btTriangleMesh> m)
      : MeshStorage{std::move(m)}, btBvhTriangleMeshShape(mesh.get(), true) {}
};

// The floor lies at y = 0, not centred, and the slope rises toward +z: size (2, 1, 4) spans x from
// -1 to 1 and z from -2 to 2, reaching height 1 at z = 2.
void wedge(Vec3 size, std::vector<Vec3>& points, std::vector<int>& indices) {
  float x = size.x * 0.5f, z = size.z * 0.5f, h = size.y;
  points = {{-x, 0, -z}, {x, 0, -z}, {x, 0, z}, {-x, 0, z}, {-x, h, z}, {x, h, z}};
  indices = {0, 4, 5, 0, 5, 1,   // slope
             3, 2, 5, 3, 5, 4,   // high end
             0, 1, 2, 0, 2, 3,   // floor
             0, 3, 4, 1, 5, 2};  // sides
}

}  // namespace

RIGWAY_REGISTER_COMPONENT(MeshCollider)

void MeshCollider::describe(TypeBuilder<MeshCollider>& t) {
  describeCollider(t);
  t.field("vertices", &MeshCollider::vertices);
  t.field("triangles", &MeshCollider::triangles);
  t.field("shape", &MeshCollider::shape);
  t.field("size", &MeshCollider::size);
}

bool MeshCollider::meshData(std::vector<Vec3>& points, std::vector<int>& indices) const {
  if (shape == "ramp") {
    wedge(size, points, indices);
    return true;
  }
  // An unknown name is only logged; the component's own vertices and triangles are then used.
  if (!shape.empty())
    world().log().errorf("MeshCollider on '{}': unknown shape '{}'", gameObject().name(), shape);
  points = vertices;
  indices.clear();
  // One or two leftover indices at the end are ignored: seven indices make two triangles.
  for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
    int a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
    int n = static_cast<int>(points.size());
    if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) {
      world().log().errorf("MeshCollider on '{}': triangle {} points past the {} vertices",
                           gameObject().name(), i / 3, n);
      // Only the bad triangle is dropped, so the rest of the mesh still collides.
      continue;
    }
    indices.insert(indices.end(), {a, b, c});
  }
  return !indices.empty();
}

std::unique_ptr<btCollisionShape> MeshCollider::createShape(Vec3 scale, bool dynamic) const {
  std::vector<Vec3> points;
  std::vector<int> indices;
  if (!meshData(points, indices)) return nullptr;
  auto bt = [&](int i) {
    Vec3 p = points[static_cast<std::size_t>(i)].scaled(scale);
    return btVector3(p.x, p.y, p.z);
  };
  if (dynamic) {
    auto hull = std::make_unique<btConvexHullShape>();
    // Only vertices that a kept triangle uses enter the hull. Passing false postpones the bounds
    // update, which the single recalcLocalAabb call below then does for all points.
    for (int i : indices)
      hull->addPoint(bt(i), false);
    hull->recalcLocalAabb();
    return hull;
  }
  auto mesh = std::make_unique<btTriangleMesh>();
  for (std::size_t i = 0; i < indices.size(); i += 3)
    mesh->addTriangle(bt(indices[i]), bt(indices[i + 1]), bt(indices[i + 2]));
  return std::make_unique<OwnedMeshShape>(std::move(mesh));
}

}  // namespace engine
