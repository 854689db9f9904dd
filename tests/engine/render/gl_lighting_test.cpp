// The lit world as the player sees it, each look in a scene of its own: the sun's shadow falls
// where the sun says and nowhere else, a texture shows its grain, the sky runs from the horizon
// up to a deeper blue with the sun in it, headlights light the road ahead, water moves, and
// particles and skid marks show where they are.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/core/game_object.h"
#include "engine/render/light.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/sky.h"
#include "engine/render/spot_light.h"
#include "engine/render/track_marks.h"
#include "gl_scene_fixture.h"

namespace render_test {
namespace {

using engine::Color;
using engine::Vec3;

float brightness(Color c) {
  return (c.r + c.g + c.b) / 3;
}

struct Area {
  int x0, y0, x1, y1;
};

float mean(const Picture& pic, Area a, const std::function<float(Color)>& f = brightness) {
  double sum = 0;
  int n = 0;
  for (int y = a.y0; y < a.y1; ++y)
    for (int x = a.x0; x < a.x1; ++x, ++n)
      sum += f(pic.at(x, y));
  return n ? static_cast<float>(sum / n) : 0.0f;
}

float spread(const Picture& pic, Area a) {
  float m = mean(pic, a);
  return std::sqrt(
      mean(pic, a, [m](Color c) { return (brightness(c) - m) * (brightness(c) - m); }));
}

class GlLightingTest : public GlSceneTest {
 protected:
  engine::Light& sun() { return *world->find("Sun")->getComponent<engine::Light>(); }
  // Looking straight down from `height` over the origin: +X to the right of the picture.
  void lookDown(float height) {
    camera->transform().setPosition({0, height, 0});
    camera->transform().setEulerAngles({90, 0, 0});
  }
  engine::MeshRenderer& ground(Color c) {
    auto& g = addShape("plane", {0, 0, 0}, c, {60, 1, 60});
    return *g.getComponent<engine::MeshRenderer>();
  }
};

TEST_F(GlLightingTest, TheSunsShadowFallsBesideTheBoxOnTheSunsSideOnly) {
  // The sun comes down at 45 degrees from the left (-X), so the shadow lies to the right.
  world->find("Sun")->transform().setEulerAngles({45, 90, 0});
  sun().ambient = {0.3f, 0.3f, 0.3f, 1};
  sun().shadowDistance = 40;
  ground({0.7f, 0.7f, 0.7f, 1});
  addShape("box", {0, 1, 0}, {0.2f, 0.3f, 0.8f, 1}, {2, 2, 2});
  lookDown(14);
  // At 320x180 and 60 degrees high, the 2 m box spans about 22 pixels round the centre.
  const Area right{175, 80, 190, 100}, left{130, 80, 145, 100};
  Picture lit = drawAndLoad();
  ASSERT_FALSE(lit.rgba.empty());
  float shaded = mean(lit, right), sunny = mean(lit, left);
  EXPECT_LT(shaded, sunny * 0.75f) << "no darker ground beside the box on the far side";
  EXPECT_NEAR(mean(lit, {10, 10, 40, 40}), sunny, 0.05) << "the open ground is lit alike";

  sun().shadows = false;
  Picture flat = drawAndLoad();
  EXPECT_NEAR(mean(flat, right), mean(flat, left), 0.03) << "it was the shadow that darkened it";
}

TEST_F(GlLightingTest, ATexturedGroundShowsItsGrain) {
  world->find("Sun")->transform().setEulerAngles({60, 20, 0});
  auto& g = ground({1, 1, 1, 1});
  lookDown(8);
  const Area patch{60, 30, 260, 150};
  Picture plain = drawAndLoad();
  ASSERT_FALSE(plain.rgba.empty());
  EXPECT_LT(spread(plain, patch), 0.01f) << "an untextured plane is one colour";
  g.texture = "textures/grass.png";
  g.uvScale = {4, 4};
  Picture grass = drawAndLoad();
  EXPECT_GT(spread(grass, patch), 0.015f) << "the grass texture did not show";
  EXPECT_GT(mean(grass, patch, [](Color c) { return c.g - c.r; }), 0.05f) << "not green";
}

TEST_F(GlLightingTest, TheSkyDeepensUpwardsAndHoldsTheSun) {
  auto& sky = world->find("Sun")->addComponent<engine::Sky>();
  sky.cloudCover = 0;
  // Low in the sky towards -Z: the light travels down and along +Z.
  world->find("Sun")->transform().setEulerAngles({20, 0, 0});
  camera->transform().setPosition({0, 1, 0});
  camera->transform().setEulerAngles({-25, 0, 0});  // up, with the sun behind
  Picture away = drawAndLoad();
  ASSERT_FALSE(away.rgba.empty());
  Color top = away.at(160, 5), low = away.at(160, 170);
  EXPECT_GT(top.b, top.r + 0.2f) << "the zenith is blue";
  EXPECT_GT(brightness(low), brightness(top) + 0.1f) << "the horizon is paler than the zenith";

  camera->transform().setEulerAngles({-20, 180, 0});  // turned to face the sun
  Picture towards = drawAndLoad();
  EXPECT_GT(brightness(towards.at(160, 90)), 0.95f) << "no sun where it stands";
}

TEST_F(GlLightingTest, AHeadlightLightsTheRoadAheadOfIt) {
  sun().intensity = 0;
  sun().ambient = {0.08f, 0.08f, 0.08f, 1};
  ground({0.6f, 0.6f, 0.6f, 1});
  auto& lamp = world->createObject("Lamp");
  lamp.transform().setPosition({0, 1, -6});
  lamp.transform().setEulerAngles({20, 0, 0});  // dipped towards the road
  auto& beam = lamp.addComponent<engine::SpotLight>();
  beam.range = 25;
  beam.angle = 40;
  lookDown(12);
  Picture pic = drawAndLoad();
  ASSERT_FALSE(pic.rgba.empty());
  // The lamp stands below the middle of the picture; its pool of light lies ahead of it (up the
  // picture), not behind it or off to the side.
  float ahead = mean(pic, {152, 125, 168, 140}), behind = mean(pic, {150, 165, 170, 178});
  float aside = mean(pic, {20, 125, 40, 140});
  EXPECT_GT(ahead, behind + 0.15f);
  EXPECT_GT(ahead, aside + 0.15f);
}

TEST_F(GlLightingTest, WaterMovesWithoutSeamsBetweenSlabs) {
  auto& sky = world->find("Sun")->addComponent<engine::Sky>();
  sky.cloudCover = 0;
  world->find("Sun")->transform().setEulerAngles({35, 30, 0});
  for (float x : {-10.0f, 10.0f}) {
    auto& slab = addShape("box", {x, -0.5f, 0}, {0.1f, 0.35f, 0.6f, 1}, {20, 1, 40});
    slab.getComponent<engine::MeshRenderer>()->surface = "water";
  }
  camera->transform().setPosition({0, 6, -20});
  camera->transform().setEulerAngles({15, 0, 0});
  Picture first = drawAndLoad();
  ASSERT_FALSE(first.rgba.empty());
  // Either side of the join at x = 0 (the middle column) the water reads the same.
  const Area leftOfJoin{150, 110, 158, 170}, rightOfJoin{162, 110, 170, 170};
  EXPECT_NEAR(mean(first, leftOfJoin), mean(first, rightOfJoin), 0.04) << "a seam at the join";
  for (int i = 0; i < 60; ++i)
    world->step(1.0 / 60);
  Picture later = drawAndLoad();
  int changed = 0;
  for (int y = 100; y < 180; y += 2)
    for (int x = 0; x < 320; x += 2)
      changed += std::fabs(brightness(first.at(x, y)) - brightness(later.at(x, y))) > 0.01f;
  EXPECT_GT(changed, 200) << "the water stood still";
}

TEST_F(GlLightingTest, ParticlesAndSkidMarksShowWhereTheyAre) {
  world->find("Sun")->transform().setEulerAngles({90, 0, 0});
  ground({0.7f, 0.7f, 0.7f, 1});
  lookDown(10);
  auto& fx = world->createObject("Effects");
  auto& sparks = fx.addComponent<engine::ParticleEmitter>();
  sparks.color = {1, 0.3f, 0.1f, 1};
  sparks.endColor = sparks.color;
  sparks.size = sparks.endSize = 0.6f;
  sparks.speed = 0;
  sparks.lifetime = 10;
  auto& marks = fx.addComponent<engine::TrackMarks>();
  marks.width = 0.8f;
  world->step(1.0 / 60);
  sparks.emitAt({-3, 1, 0}, {}, 1);  // left of the centre
  for (int i = 0; i <= 6; ++i)
    marks.addPoint(0, {3, 0, -3.0f + i}, {0, 1, 0}, {0, 0, 1}, 1);  // right of the centre
  Picture pic = drawAndLoad();
  ASSERT_FALSE(pic.rgba.empty());
  Color speck = pic.at(111, 90);
  EXPECT_GT(speck.r, speck.b + 0.3f) << "no particle where it was thrown";
  EXPECT_LT(mean(pic, {205, 80, 212, 100}), mean(pic, {180, 80, 187, 100}) * 0.7f)
      << "no dark mark where the strip was laid";
}

}  // namespace
}  // namespace render_test
