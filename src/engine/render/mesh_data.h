// Generated geometry of the unit shapes, on the CPU side, ready for a vertex buffer. Triangles
// wind so that cross(b - a, c - a) points out of the shape: clockwise as seen from outside in the
// left-handed world, which is what the GL renderer culls against.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/shape.h"

namespace engine {

struct MeshVertex {
  Vec3 position;
  Vec3 normal;
  Vec2 uv;  // texture coordinates, (0, 0) at the texture's top left
};

struct MeshData {
  std::vector<MeshVertex> vertices;
  std::vector<uint32_t> indices;

  static MeshData build(Shape shape);
  static MeshData box();
  static MeshData cylinder(int segments = 24);
  static MeshData sphere(int rings = 12, int segments = 24);
  static MeshData plane();
  static MeshData wedge();

 private:
  // A flat quad a-b-c-d, in order around its edge, facing `normal`; the texture spans it from
  // a (0, 0) to c (1, 1).
  void addQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 normal);
  void addTriangle(Vec3 a, Vec3 b, Vec3 c, Vec3 normal);
};

}  // namespace engine
