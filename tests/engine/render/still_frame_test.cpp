// A picture that does not change is not drawn again: a still menu costs the machine nothing,
// while any change, a lost window picture or a new size draws at once.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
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
