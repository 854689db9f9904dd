// A picture that does not change is not drawn again: a still menu costs the machine nothing,
// while any change, a lost window picture or a new size draws at once.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/ui/ui_system.h"
#include "gl_scene_fixture.h"

namespace {

using render_test::GlSceneTest;
using render_test::near;

TEST_F(GlSceneTest, AStillPictureIsDrawnOnceAndThenKept) {
  addShape("box", {0, 0, 0}, {1, 0, 0, 1});
  drawAndLoad();
  long drawn = renderer->framesDrawn();
  for (int i = 0; i < 5; ++i)
    drawAndLoad();
  EXPECT_EQ(renderer->framesDrawn(), drawn);
  EXPECT_EQ(renderer->framesKept(), 5);
  // What is on screen, and what a screenshot saves, is still the picture.
  render_test::Picture pic = drawAndLoad();
  EXPECT_TRUE(near(pic.at(kWidth / 2, kHeight / 2), {1, 0, 0, 1}));
}

TEST_F(GlSceneTest, AnythingThatMovesOrChangesColourIsDrawnAtOnce) {
  engine::GameObject& box = addShape("box", {0, 0, 0}, {1, 0, 0, 1});
  drawAndLoad();
  long drawn = renderer->framesDrawn();

  box.transform().setPosition({0.01f, 0, 0});
  drawAndLoad();
  EXPECT_EQ(renderer->framesDrawn(), drawn + 1);

  box.getComponent<engine::MeshRenderer>()->color = {0, 1, 0, 1};
  render_test::Picture pic = drawAndLoad();
  EXPECT_EQ(renderer->framesDrawn(), drawn + 2);
  EXPECT_TRUE(near(pic.at(kWidth / 2, kHeight / 2), {0, 1, 0, 1}));

  camera->clearColor = {0, 0, 0, 1};
  drawAndLoad();
  EXPECT_EQ(renderer->framesDrawn(), drawn + 3);
}

TEST_F(GlSceneTest, ALostWindowPictureOrANewSizeIsDrawnAgain) {
  addShape("box", {0, 0, 0}, {1, 0, 0, 1});
  drawAndLoad();
  long drawn = renderer->framesDrawn();
  renderer->invalidate();
  drawAndLoad();
  EXPECT_EQ(renderer->framesDrawn(), drawn + 1);
  renderer->setDrawableSize(kWidth / 2, kHeight / 2);
  render_test::Picture pic = drawAndLoad();
  EXPECT_EQ(renderer->framesDrawn(), drawn + 2);
  EXPECT_EQ(pic.width, kWidth / 2);
}

}  // namespace

namespace {

// The engine's notice reaches the window through the same widget pass as the canvases.
TEST_F(GlSceneTest, TheEngineNoticeIsDrawnNearTheFootOfTheFrame) {
  auto& ui = world->addService(std::make_unique<engine::UiSystem>());
  render_test::Picture before = drawAndLoad();
  ui.notices().post("The page could not be opened.", world->clock().unscaledTime);
  render_test::Picture pic = drawAndLoad();
  // The panel sits in the middle of the width, one and a half panel heights above the foot.
  // Its dark panel, not quite opaque, over the sky.
  const engine::Color sky = camera->clearColor;
  const engine::Color shown{0.85f * 0.08f + 0.15f * sky.r, 0.85f * 0.08f + 0.15f * sky.g,
                            0.85f * 0.1f + 0.15f * sky.b, 1};
  engine::Color panel = pic.at(kWidth / 2 + kWidth / 3, kHeight - 20);
  EXPECT_TRUE(near(panel, shown, 0.05f)) << panel.r << " " << panel.g << " " << panel.b;
  EXPECT_TRUE(near(before.at(kWidth / 2 + kWidth / 3, kHeight - 20), sky, 0.05f));
}

}  // namespace
