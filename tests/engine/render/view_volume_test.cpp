// What a pass can see: the camera's frustum keeps what is in the picture and drops what is
// behind, beyond or beside it; the shadow map's square covers its focus and moves only in whole
// texels, so shadow edges do not crawl while the camera glides.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/view_volume.h"

namespace {

using engine::Frustum;
using engine::Mat4;
using engine::Quat;
using engine::Vec3;

struct SphereCase {
  const char* name;
  Vec3 centre;
  float radius;
  bool seen;
};

class FrustumTest : public ::testing::TestWithParam<SphereCase> {};

TEST_P(FrustumTest, KeepsWhatIsInThePicture) {
  // At the origin looking along +Z, 60 degrees high, 16:9, from 0.1 to 100 m.
  Mat4 vp = Mat4::perspective(60, 16.0f / 9, 0.1f, 100) * Mat4::view({0, 0, 0}, Quat{});
  Frustum f = Frustum::fromViewProjection(vp);
  EXPECT_EQ(f.intersectsSphere(GetParam().centre, GetParam().radius), GetParam().seen);
}

INSTANTIATE_TEST_SUITE_P(
    Spheres, FrustumTest,
    ::testing::Values(SphereCase{"ahead", {0, 0, 20}, 1, true},
                      SphereCase{"behind", {0, 0, -20}, 1, false},
                      SphereCase{"past_the_far_end", {0, 0, 120}, 5, false},
                      SphereCase{"straddling_the_far_end", {0, 0, 103}, 5, true},
                      SphereCase{"far_to_the_right", {60, 0, 20}, 1, false},
                      SphereCase{"reaching_in_from_the_right", {60, 0, 20}, 40, true},
                      SphereCase{"above_the_top_edge", {0, 30, 20}, 1, false}),
    [](const auto& info) { return std::string(info.param.name); });

Vec3 toMap(const engine::ShadowView& v, Vec3 world) {
  float w = 1;
  return v.viewProj.project(world, w);
}

TEST(ShadowViewTest, CoversItsSquareAroundTheFocus) {
  Vec3 sun = Vec3{0.3f, -1, 0.5f}.normalized();
  Vec3 focus{40, 0, 25};
  auto v = engine::fitShadowView(sun, focus, 45, 1024);
  Vec3 f = toMap(v, focus);
  EXPECT_NEAR(f.x, 0, 0.01);
  EXPECT_NEAR(f.y, 0, 0.01);
  EXPECT_GT(f.z, -1);
  EXPECT_LT(f.z, 1);
  // Sideways in the sun's own plane: inside at 0.9 of the half-size, outside at 1.1.
  Vec3 side = sun.cross(Vec3::up()).normalized();
  EXPECT_LT(std::fabs(toMap(v, focus + side * 40.5f).x), 1.0f);
  EXPECT_GT(std::fabs(toMap(v, focus + side * 49.5f).x), 1.0f);
  EXPECT_TRUE(v.volume.intersectsSphere(focus + Vec3{0, 15, 0}, 1)) << "a tall thing is caught";
  EXPECT_FALSE(v.volume.intersectsSphere(focus + side * 80, 5));
}

TEST(ShadowViewTest, MovesInWholeTexels) {
  Vec3 sun = Vec3{0.3f, -1, 0.5f}.normalized();
  const int size = 1024;
  const float texel = 2.0f / size;  // in the map's clip units
  Vec3 post{12, 3, 30};             // something standing still in the world
  Vec3 before = toMap(engine::fitShadowView(sun, {10, 0, 20}, 45, size), post);
  for (float step : {0.013f, 0.031f, 0.4f, 1.7f}) {
    Vec3 after = toMap(engine::fitShadowView(sun, {10 + step, 0, 20 + step}, 45, size), post);
    float moved = (after.x - before.x) / texel;
    EXPECT_NEAR(moved, std::round(moved), 0.02) << "a focus step of " << step;
  }
}

}  // namespace
