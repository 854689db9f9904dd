// The generated unit shapes: inside the unit cube, closed where they should be, and wound so the
// renderer's back-face culling keeps their outsides.
#include <algorithm>

#include <gtest/gtest.h>

#include "engine/render/mesh_data.h"

namespace {

using engine::MeshData;
using engine::Shape;
using engine::Vec3;

// Builds each generated shape and checks its triangles as plain numbers, without drawing anything.
// The parameterised tests run once per shape and cover size, winding and normals, which must agree
// with one another for culling and lighting to come out right. Separate tests cover which way the
// wedge rises and the shape names, which also serve here as test names.
class MeshDataTest : public ::testing::TestWithParam<Shape> {};

TEST_P(MeshDataTest, FitsTheUnitCubeAndTouchesItsFaces) {
  MeshData m = MeshData::build(GetParam());
  ASSERT_FALSE(m.indices.empty());
  // Starts inside out, low above high, so that the first vertex inside the cube replaces both.
  Vec3 lo{1, 1, 1}, hi{-1, -1, -1};
  for (const auto& v : m.vertices) {
    lo = {std::min(lo.x, v.position.x), std::min(lo.y, v.position.y), std::min(lo.z, v.position.z)};
    hi = {std::max(hi.x, v.position.x), std::max(hi.y, v.position.y), std::max(hi.z, v.position.z)};
  }
  EXPECT_NEAR(lo.x, -0.5f, 1e-4);
  EXPECT_NEAR(hi.x, 0.5f, 1e-4);
  EXPECT_NEAR(lo.z, -0.5f, 1e-4);
  EXPECT_NEAR(hi.z, 0.5f, 1e-4);
  // The plane is flat at y 0, so its top and bottom coincide; the other shapes reach from -0.5 to
  // 0.5.
  float height = GetParam() == Shape::Plane ? 0.0f : 0.5f;
  EXPECT_NEAR(hi.y, height, 1e-4);
  EXPECT_NEAR(lo.y, -height, 1e-4);
}

TEST_P(MeshDataTest, TrianglesFaceOutwardsAndAgreeWithTheirNormals) {
  MeshData m = MeshData::build(GetParam());
  // Whole triangles only, or the reads at i + 1 and i + 2 would run past the end.
  ASSERT_EQ(m.indices.size() % 3, 0u);
  // The wedge is convex but not centred on the origin; its own centroid is inside all the same.
  Vec3 inside = GetParam() == Shape::Wedge ? Vec3{0, -1.0f / 6, 1.0f / 6} : Vec3{0, -0.01f, 0};
  for (std::size_t i = 0; i < m.indices.size(); i += 3) {
    const auto& a = m.vertices.at(m.indices[i]);
    const auto& b = m.vertices.at(m.indices[i + 1]);
    const auto& c = m.vertices.at(m.indices[i + 2]);
    Vec3 n = (b.position - a.position).cross(c.position - a.position);
    // The length is twice the triangle's area; with none, there is no direction to check.
    ASSERT_GT(n.length(), 1e-9f) << "degenerate triangle at " << i;
    Vec3 centre = (a.position + b.position + c.position) / 3;
    // For the flat plane, the inside point just below it makes this pass only when the triangles
    // face up.
    EXPECT_GT(n.dot(centre - inside), 0) << "triangle " << i << " faces inwards";
    for (const auto* v : {&a, &b, &c})
      EXPECT_GT(n.dot(v->normal), 0) << "triangle " << i << " disagrees with its normals";
  }
}

TEST_P(MeshDataTest, NormalsAreUnitLength) {
  for (const auto& v : MeshData::build(GetParam()).vertices)
    EXPECT_NEAR(v.normal.length(), 1.0f, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Shapes, MeshDataTest,
                         ::testing::Values(Shape::Box, Shape::Cylinder, Shape::Sphere, Shape::Plane,
                                           Shape::Wedge),
                         [](const auto& info) {
                           return std::string(engine::shapeName(info.param));
                         });

TEST(WedgeTest, RampClimbsTowardsForward) {
  MeshData m = MeshData::wedge();
  for (const auto& v : m.vertices) {
    if (v.position.y > 0.4f) {
      EXPECT_NEAR(v.position.z, 0.5f, 1e-4) << "the top edge is at +Z";
    }
  }
}

TEST(ShapeNameTest, NamesRoundTripAndUnknownNamesAreRefused) {
  for (Shape s : {Shape::Box, Shape::Cylinder, Shape::Sphere, Shape::Plane, Shape::Wedge})
    EXPECT_EQ(engine::shapeFromName(engine::shapeName(s)), s);
  // Names are matched by exact case, so the capital letter alone is enough for a refusal.
  EXPECT_FALSE(engine::shapeFromName("Box").has_value());
  EXPECT_FALSE(engine::shapeFromName("cube").has_value());
}

}  // namespace
