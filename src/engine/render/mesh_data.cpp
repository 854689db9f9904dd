/*
 * Generates vertices and triangle indices for shapes centred on the origin and one unit across.
 * Flat faces go through addQuad and addTriangle, which append their own vertices and settle the
 * winding from the normal; the cylinder's side and the sphere write the arrays directly and test
 * the winding themselves. Faces that meet at a hard edge share no vertices, because each needs its
 * own normal there.
 */
#include "engine/render/mesh_data.h"

#include <cmath>

namespace engine {

MeshData MeshData::build(Shape shape) {
  switch (shape) {
    case Shape::Box:
      return box();
    case Shape::Cylinder:
      return cylinder();
    case Shape::Sphere:
      return sphere();
    case Shape::Plane:
      return plane();
    case Shape::Wedge:
      return wedge();
  }
  // Reached only by a value outside the listed shapes, such as a cast integer.
  return box();
}

void MeshData::addTriangle(Vec3 a, Vec3 b, Vec3 c, Vec3 normal) {
  // Indices count from the start of the whole mesh, so the offset is taken before this triangle's
  // vertices are added.
  auto base = static_cast<uint32_t>(vertices.size());
  vertices.push_back({a, normal, {0, 0}});
  vertices.push_back({b, normal, {1, 0}});
  vertices.push_back({c, normal, {1, 1}});
  // Whatever order the caller walked the corners in, the triangle ends up facing `normal`.
  bool flip = (b - a).cross(c - a).dot(normal) < 0;
  static constexpr uint32_t kKeep[3] = {0, 1, 2}, kFlip[3] = {0, 2, 1};
  for (uint32_t i : flip ? kFlip : kKeep)
    indices.push_back(base + i);
}

void MeshData::addQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 normal) {
  auto base = static_cast<uint32_t>(vertices.size());
  vertices.push_back({a, normal, {0, 0}});
  vertices.push_back({b, normal, {1, 0}});
  vertices.push_back({c, normal, {1, 1}});
  vertices.push_back({d, normal, {0, 1}});
  // The first three corners decide for both triangles, so the quad must be flat and convex with
  // its corners in order. Flipping swaps the last two indices of each triangle and keeps the same
  // diagonal, a-c.
  bool flip = (b - a).cross(c - a).dot(normal) < 0;
  static constexpr uint32_t kKeep[6] = {0, 1, 2, 0, 2, 3}, kFlip[6] = {0, 2, 1, 0, 3, 2};
  for (uint32_t i : flip ? kFlip : kKeep)
    indices.push_back(base + i);
}

MeshData MeshData::box() {
  MeshData m;
  const float h = 0.5f;
  for (int axis = 0; axis < 3; ++axis) {
    for (float side : {-1.0f, 1.0f}) {
      // Two axes span the face; walk its corners in a circle.
      auto corner = [&](float u, float v) {
        float c[3];
        // The modulo wraps the other two axes round. For axis 1 and side 1, u runs along z and v
        // along x, so corner(-1, 1) is (0.5, 0.5, -0.5).
        c[axis] = side * h;
        c[(axis + 1) % 3] = u * h;
        c[(axis + 2) % 3] = v * h;
        return Vec3{c[0], c[1], c[2]};
      };
      float n[3] = {0, 0, 0};
      n[axis] = side;
      m.addQuad(corner(-1, -1), corner(1, -1), corner(1, 1), corner(-1, 1), {n[0], n[1], n[2]});
    }
  }
  return m;
}

MeshData MeshData::cylinder(int segments) {
  MeshData m;
  const float r = 0.5f, h = 0.5f;
  for (int i = 0; i < segments; ++i) {
    float a0 = 2 * kPi * i / segments, a1 = 2 * kPi * (i + 1) / segments;
    Vec3 d0{std::cos(a0), 0, std::sin(a0)}, d1{std::cos(a1), 0, std::sin(a1)};
    Vec3 p0 = d0 * r, p1 = d1 * r;
    Vec3 up{0, h, 0};
    // Smooth sides: each vertex takes the normal of its own angle.
    auto base = static_cast<uint32_t>(m.vertices.size());
    // Each segment has its own four side vertices, so the last can end at u = 1 where the first
    // starts at 0. Sharing them would squeeze the whole texture backwards into the closing
    // segment.
    float u0 = static_cast<float>(i) / segments, u1 = static_cast<float>(i + 1) / segments;
    m.vertices.push_back({p0 - up, d0, {u0, 1}});
    m.vertices.push_back({p1 - up, d1, {u1, 1}});
    m.vertices.push_back({p1 + up, d1, {u1, 0}});
    m.vertices.push_back({p0 + up, d0, {u0, 0}});
    // The outward direction halfway along the segment, used only to test the winding. It needs at
    // least 3 segments: with 2, d0 and d1 are opposite and their sum has no useful direction.
    Vec3 mid = (d0 + d1).normalized();
    static constexpr uint32_t kOut[6] = {0, 1, 2, 0, 2, 3}, kIn[6] = {0, 2, 1, 0, 3, 2};
    bool flip = (p1 - p0).cross(up * 2).dot(mid) < 0;
    for (uint32_t k : flip ? kIn : kOut)
      m.indices.push_back(base + k);
    // The caps are fans around the centre with vertices of their own, so their straight normals do
    // not round off the rim.
    m.addTriangle(up, p0 + up, p1 + up, Vec3::up());
    m.addTriangle(-up, p0 - up, p1 - up, -Vec3::up());
  }
  return m;
}

MeshData MeshData::sphere(int rings, int segments) {
  MeshData m;
  const float r = 0.5f;
  for (int ring = 0; ring <= rings; ++ring) {
    float theta = kPi * ring / rings;
    // One column more than there are segments: the last repeats the first one's positions but has
    // u = 1, which closes the texture. The defaults give 13 rows of 25, 325 vertices.
    for (int s = 0; s <= segments; ++s) {
      float phi = 2 * kPi * s / segments;
      Vec3 n{std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi)};
      m.vertices.push_back(
          {n * r, n, {static_cast<float>(s) / segments, static_cast<float>(ring) / rings}});
    }
  }
  // The row length must match the loops above: with 24 segments, ring 1 starts at index 25.
  auto at = [&](int ring, int s) { return static_cast<uint32_t>(ring * (segments + 1) + s); };
  for (int ring = 0; ring < rings; ++ring) {
    for (int s = 0; s < segments; ++s) {
      uint32_t a = at(ring, s), b = at(ring, s + 1), c = at(ring + 1, s + 1), d = at(ring + 1, s);
      // The pole rows collapse to a point; skip the triangles that have no area there.
      if (ring != 0) m.indices.insert(m.indices.end(), {a, b, d});
      if (ring != rings - 1) m.indices.insert(m.indices.end(), {b, c, d});
    }
  }
  // From the north pole down, with phi turning towards +Z, a-b-d faces inwards: turn them round.
  for (std::size_t i = 0; i + 2 < m.indices.size(); i += 3) {
    Vec3 a = m.vertices[m.indices[i]].position, b = m.vertices[m.indices[i + 1]].position,
         c = m.vertices[m.indices[i + 2]].position;
    // The sphere is centred on the origin, so a + b + c points outwards through the triangle and
    // the sign tells which way it faces.
    if ((b - a).cross(c - a).dot(a + b + c) < 0) std::swap(m.indices[i + 1], m.indices[i + 2]);
  }
  return m;
}

MeshData MeshData::plane() {
  MeshData m;
  m.addQuad({-0.5f, 0, -0.5f}, {0.5f, 0, -0.5f}, {0.5f, 0, 0.5f}, {-0.5f, 0, 0.5f}, Vec3::up());
  return m;
}

MeshData MeshData::wedge() {
  MeshData m;
  const float h = 0.5f;
  Vec3 lb{-h, -h, -h}, rb{h, -h, -h};  // the low edge, at the back
  Vec3 lf{-h, -h, h}, rf{h, -h, h};    // the bottom of the front face
  Vec3 lt{-h, h, h}, rt{h, h, h};      // the top edge, at the front
  m.addQuad(lb, rb, rf, lf, -Vec3::up());
  m.addQuad(lf, rf, rt, lt, Vec3::forward());
  // The slope rises 1 over a depth of 1, so its normal leans equally up and back, about (0, 0.71,
  // -0.71).
  m.addQuad(lb, rb, rt, lt, Vec3{0, 1, -1}.normalized());
  m.addTriangle(lb, lf, lt, -Vec3::right());
  m.addTriangle(rb, rf, rt, Vec3::right());
  return m;
}

}  // namespace engine
