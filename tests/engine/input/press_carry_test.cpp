// Nothing pressed in one scene acts in the next, and nothing stays held once the window has lost
// the player's attention: the presses are forgotten or let go, and count again only when made
// anew.
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/log/log.h"

namespace {

using engine::Input;
using engine::Key;
using engine::PadAxis;
using engine::PadButton;

class PressCarry : public ::testing::Test {
 protected:
  PressCarry() {
    log.setStderr(false);
    input = &world.addService(std::make_unique<Input>());
    world.newEmptyScene(1, "menu");
  }
  // The state a player leaves behind in the menu: a key, the mouse button and a trigger held.
  void holdEverything() {
    input->beginFrame();
    input->pressKey(Key::Up);
    input->touchDown(0, {1053, 620});
    input->setPadAxis(PadAxis::RightTrigger, 0.8f);
    input->pressPad(PadButton::A);
    input->beginFrame();
  }

  engine::Log log;
  engine::World world{log};
  Input* input = nullptr;
};

TEST_F(PressCarry, ANewSceneStartsWithNothingHeldAndNoEdges) {
  holdEverything();
  world.newEmptyScene(2, "level");
  EXPECT_FALSE(input->key(Key::Up));
  EXPECT_FALSE(input->keyUp(Key::Up)) << "forgotten, not released";
  EXPECT_EQ(input->touchCount(), 0);
  EXPECT_EQ(input->padAxis(PadAxis::RightTrigger), 0);
  EXPECT_FALSE(input->pad(PadButton::A));
  EXPECT_FALSE(input->padUp(PadButton::A));
}

TEST_F(PressCarry, WhatIsStillPhysicallyHeldSaysNothingUntilPressedAnew) {
  holdEverything();
  world.newEmptyScene(2, "level");
  input->beginFrame();
  // The old finger moves and lifts; the old key comes up: none of it is news to the level.
  input->touchMove(0, {1000, 600});
  input->touchUp(0, {1000, 600});
  input->releaseKey(Key::Up);
  EXPECT_EQ(input->touchCount(), 0);
  EXPECT_FALSE(input->keyUp(Key::Up));
  // Pressed again in the level, they count.
  input->beginFrame();
  input->pressKey(Key::Up);
  input->touchDown(0, {1053, 620});
  EXPECT_TRUE(input->keyDown(Key::Up));
  EXPECT_TRUE(input->key(Key::Up));
  ASSERT_NE(input->findTouch(0), nullptr);
  EXPECT_EQ(input->findTouch(0)->phase, engine::TouchPhase::Began);
}

TEST_F(PressCarry, LosingTheFocusLetsGoOfKeysCancelsTouchesAndIsHeardOnce) {
  std::vector<bool> heard;
  input->addFocusListener([&](bool focused) { heard.push_back(focused); });
  holdEverything();
  input->setFocused(false);
  input->setFocused(false);
  EXPECT_FALSE(input->key(Key::Up));
  EXPECT_TRUE(input->keyUp(Key::Up)) << "a key let go has its edge";
  EXPECT_EQ(input->touchCount(), 0) << "a touch is cancelled, not ended on what it held";
  EXPECT_EQ(input->padAxis(PadAxis::RightTrigger), 0);
  EXPECT_TRUE(input->padUp(PadButton::A));
  EXPECT_FALSE(input->focused());
  input->setFocused(true);
  EXPECT_TRUE(input->focused());
  EXPECT_EQ(heard, (std::vector<bool>{false, true}));
  // Coming back presses nothing.
  EXPECT_FALSE(input->key(Key::Up));
}

TEST_F(PressCarry, AListenerMayGoAwayWhileBeingTold) {
  uint64_t id = 0;
  int calls = 0;
  id = input->addFocusListener([&](bool) {
    ++calls;
    input->removeFocusListener(id);
  });
  input->setFocused(false);
  input->setFocused(true);
  EXPECT_EQ(calls, 1);
}

}  // namespace
