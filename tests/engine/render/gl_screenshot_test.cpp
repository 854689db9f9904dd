// The GL renderer's picture, checked through its PNG screenshot: what the camera points at is
// where it should be, in its own colour, over the sky.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "gl_scene_fixture.h"

namespace render_test {
namespace {

using engine::Color;

const Color kRed{0.9f, 0.1f, 0.1f, 1};
const Color kGreen{0.1f, 0.9f, 0.1f, 1};
const Color kSky{0.2f, 0.4f, 0.8f, 1};

TEST_F(GlSceneTest, EmptySceneIsClearedToTheCameraSky) {
  Picture pic = drawAndLoad();
  ASSERT_EQ(pic.width, kWidth);
  ASSERT_EQ(pic.height, kHeight);
  EXPECT_TRUE(near(pic.at(kWidth / 2, kHeight / 2), kSky));
  EXPECT_TRUE(near(pic.at(0, 0), kSky));
}

TEST_F(GlSceneTest, BoxAheadOfTheCameraFillsTheCentreInItsColour) {
  addShape("box", {0, 0, 0}, kRed);
  Picture pic = drawAndLoad();
  ASSERT_FALSE(pic.rgba.empty());
  EXPECT_TRUE(near(pic.at(kWidth / 2, kHeight / 2), kRed));
  EXPECT_TRUE(near(pic.at(2, 2), kSky)) << "the box should not fill the frame";
  EXPECT_TRUE(near(pic.at(kWidth - 3, kHeight - 3), kSky));
}

// +X is right and +Y is up on screen; a renderer that forgets the left-handed world mirrors one.
struct PlacementCase {
  const char* name;
  engine::Vec3 position;
  int px, py;  // where the green box's centre must land
};

void PrintTo(const PlacementCase& c, std::ostream* os) {
  *os << c.name;
}

class GlPlacementTest : public GlSceneTest, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(GlPlacementTest, ShapeLandsWhereWorldToScreenPointSays) {
  const auto& c = GetParam();
  addShape("box", c.position, kGreen, {0.5f, 0.5f, 0.5f});
  Picture pic = drawAndLoad();
  ASSERT_FALSE(pic.rgba.empty());
  engine::Vec3 s = camera->worldToScreenPoint(c.position, {kWidth, kHeight});
  EXPECT_NEAR(s.x, c.px, 2);
  EXPECT_NEAR(s.y, c.py, 2);
  EXPECT_TRUE(near(pic.at(c.px, c.py), kGreen)) << c.name;
  // The mirrored spot stays sky.
  EXPECT_TRUE(near(pic.at(kWidth - 1 - c.px, kHeight - 1 - c.py), kSky)) << c.name;
}

// The camera sits 5 in front of the origin with a 60 degree vertical view: at the origin's
// depth one unit is 180 / (2 * 5 * tan 30) = 31.2 pixels.
INSTANTIATE_TEST_SUITE_P(Placements, GlPlacementTest,
                         ::testing::Values(PlacementCase{"right", {2, 0, 0}, 160 + 62, 90},
                                           PlacementCase{"up", {0, 1.5f, 0}, 160, 90 - 47},
                                           PlacementCase{
                                               "left and down", {-3, -1, 0}, 160 - 94, 90 + 31}),
                         [](const auto& info) {
                           std::string n = info.param.name;
                           for (char& ch : n)
                             if (ch == ' ') ch = '_';
                           return n;
                         });

TEST_F(GlSceneTest, NearerShapeHidesTheOneBehindIt) {
  addShape("box", {0, 0, 2}, kRed, {6, 4, 1});
  addShape("sphere", {0, 0, 0}, kGreen);
  Picture pic = drawAndLoad();
  ASSERT_FALSE(pic.rgba.empty());
  EXPECT_TRUE(near(pic.at(kWidth / 2, kHeight / 2), kGreen, 0.2f));
  // Beside the sphere the big box behind shows.
  EXPECT_TRUE(near(pic.at(kWidth / 2 + 35, kHeight / 2), kRed));
}

TEST_F(GlSceneTest, ShapeBehindTheCameraIsNotDrawn) {
  addShape("box", {0, 0, -8}, kRed, {4, 4, 1});
  Picture pic = drawAndLoad();
  ASSERT_FALSE(pic.rgba.empty());
  EXPECT_TRUE(near(pic.at(kWidth / 2, kHeight / 2), kSky));
}

TEST_F(GlSceneTest, EveryShapeIsVisibleFromItsFront) {
  for (const char* shape : {"box", "cylinder", "sphere", "wedge"}) {
    world->newEmptyScene();
    auto& cam = world->createObject("Camera");
    cam.transform().setPosition({0, 0, -5});
    camera = &cam.addComponent<engine::Camera>();
    camera->clearColor = kSky;
    addShape(shape, {0, 0, 0}, kRed);
    Picture pic = drawAndLoad();
    ASSERT_FALSE(pic.rgba.empty());
    // Lit by the default sun, so only the hue is checked: red well above green and blue.
    Color c = pic.at(kWidth / 2, kHeight / 2 + 10);
    EXPECT_GT(c.r, c.g + 0.2f) << shape;
    EXPECT_GT(c.r, c.b + 0.2f) << shape;
  }
}

TEST_F(GlSceneTest, ScreenshotBeforeAnyFrameSaysSo) {
  std::string error;
  EXPECT_FALSE(renderer->screenshot(dir / "none.png", error));
  EXPECT_NE(error.find("no frame"), std::string::npos) << error;
}

}  // namespace
}  // namespace render_test
