// A game controller in the menus: the first touch of it shows the focus, the d-pad and the stick
// move it to the neighbour that way (or the one the scene names), A presses, B presses the way
// back, sliders move left and right, and covered or driving-only widgets are skipped.
#include <gtest/gtest.h>

#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_fixture.h"

namespace {

using engine::Button;
using engine::PadAxis;
using engine::PadButton;

class FocusTest : public ui_test::UiFixture {
 protected:
  void press(PadButton b) {
    frame([&] { input->pressPad(b); });
    frame([&] { input->releasePad(b); });
  }
  std::string focusedName() {
    auto* f = ui->focus().focused();
    return f ? f->gameObject().name() : "none";
  }
};

// A 2 x 2 grid of level buttons with a back button below.
TEST_F(FocusTest, TheDpadMovesTheFocusToTheNearestButtonThatWayAndAPressesIt) {
  button("L1", {-300, 200}, "HitInt", "1");
  button("L2", {300, 200}, "HitInt", "2");
  button("L3", {-300, 0}, "HitInt", "3");
  button("L4", {300, 0}, "HitInt", "4");
  button("Back", {0, -300}, "Hit").cancel = true;
  frame();
  EXPECT_EQ(focusedName(), "none") << "no focus until the controller is used";
  press(PadButton::A);
  EXPECT_EQ(focusedName(), "L1") << "the first press shows the focus, top left";
  EXPECT_TRUE(spy->ints.empty());
  struct Step {
    PadButton button;
    const char* expected;
  } steps[] = {{PadButton::DpadRight, "L2"},  {PadButton::DpadDown, "L4"},
               {PadButton::DpadLeft, "L3"},   {PadButton::DpadLeft, "L3"},
               {PadButton::DpadDown, "Back"}, {PadButton::DpadUp, "L3"}};
  for (const Step& s : steps) {
    press(s.button);
    EXPECT_EQ(focusedName(), s.expected);
  }
  press(PadButton::A);
  EXPECT_EQ(spy->ints, (std::vector<int>{3}));
  press(PadButton::B);
  EXPECT_EQ(spy->hits, 1) << "B pressed the way back";
}

TEST_F(FocusTest, AHeldStickRepeatsAfterAPauseAndTheAPressIsTakenFromOthers) {
  for (int i = 0; i < 5; ++i)
    button("Row" + std::to_string(i), {-800.0f + 400 * i, 0}, "HitInt", std::to_string(i));
  press(PadButton::A);
  ASSERT_EQ(focusedName(), "Row0");
  frame([&] { input->setPadAxis(PadAxis::LeftX, 0.9f); });
  EXPECT_EQ(focusedName(), "Row1");
  // 0.4 s of holding before the first repeat, then one every 0.15 s.
  for (int i = 0; i < 20; ++i)
    frame();
  EXPECT_EQ(focusedName(), "Row1");
  for (int i = 0; i < 16; ++i)
    frame();
  EXPECT_EQ(focusedName(), "Row3");
  frame([&] { input->setPadAxis(PadAxis::LeftX, 0); });
  frame([&] { input->pressPad(PadButton::A); });
  EXPECT_FALSE(input->padDown(PadButton::A)) << "the horn must not hear a menu's press";
}

TEST_F(FocusTest, OnlyReachableFocusableWidgetsTakeTheFocusAndNamedNeighboursWin) {
  auto& horn = button("Horn", {-600, 0}, "Hit");
  horn.focusable = false;
  auto& a = button("A", {0, 200}, "HitInt", "1");
  auto& b = button("B", {0, 0}, "HitInt", "2");
  auto& c = button("C", {600, 0}, "HitInt", "3");
  a.navDown = engine::Live<engine::GameObject>(&c.gameObject());
  press(PadButton::DpadDown);
  EXPECT_EQ(focusedName(), "A");
  press(PadButton::DpadDown);
  EXPECT_EQ(focusedName(), "C") << "the scene's neighbour wins over the nearest";
  press(PadButton::DpadLeft);
  EXPECT_EQ(focusedName(), "B");
  press(PadButton::DpadLeft);
  EXPECT_EQ(focusedName(), "B") << "a driving control never takes the focus";
  // A panel over B and C: the focus moves to what is left on top.
  auto& panel = blocker("Panel", {300, 0}, {900, 150});
  frame();
  EXPECT_EQ(focusedName(), "A");
  panel.gameObject().setActive(false);
  // A touch puts the controller's focus away.
  tap({0, 200});
  EXPECT_EQ(focusedName(), "none");
  EXPECT_EQ(spy->ints, (std::vector<int>{1}));
  (void)b;
}

TEST_F(FocusTest, AFocusedSliderMovesLeftAndRight) {
  auto& o = widget("Volume", {0, 0}, {600, 50});
  auto& s = o.addComponent<engine::Slider>();
  s.setValueWithoutNotify(0.5f);
  button("Close", {0, -300}, "Hit").cancel = true;
  press(PadButton::DpadUp);
  ASSERT_EQ(focusedName(), "Volume");
  press(PadButton::DpadRight);
  EXPECT_NEAR(s.value(), 0.6f, 1e-5);
  press(PadButton::DpadLeft);
  press(PadButton::DpadLeft);
  EXPECT_NEAR(s.value(), 0.4f, 1e-5);
  press(PadButton::DpadDown);
  EXPECT_EQ(focusedName(), "Close");
}

TEST_F(FocusTest, AButtonScrolledOutOfSightIsScrolledInWhenTheFocusComesToIt) {
  // Five level cards 300 apart in a 700-wide list: the last two lie beyond its right edge.
  auto& view = widget("List", {0, 0}, {700, 300});
  auto& sv = view.addComponent<engine::ScrollView>();
  sv.vertical = false;
  auto& content = widget("Content", {0, 0}, {1600, 300}, &view);
  auto* contentRect = content.getComponent<engine::RectTransform>();
  contentRect->anchorMin = contentRect->anchorMax = {0, 0.5f};
  contentRect->pivot = {0, 0.5f};
  sv.content = engine::Live<engine::RectTransform>(contentRect);
  for (int i = 0; i < 5; ++i) {
    auto& card = widget("Card" + std::to_string(i), {150.0f + 300 * i, 0}, {200, 200}, &content);
    auto* r = card.getComponent<engine::RectTransform>();
    r->anchorMin = r->anchorMax = {0, 0.5f};
    card.addComponent<engine::Image>();
    auto& b = card.addComponent<engine::Button>();
    b.target = engine::Live<engine::GameObject>(&spy->gameObject());
    b.targetType = "ClickSpy";
    b.method = "HitInt";
    b.argument = std::to_string(i);
  }
  frame();
  sv.setNormalizedPosition({0, 0.5f});
  press(PadButton::A);
  ASSERT_EQ(focusedName(), "Card0");
  for (int i = 0; i < 4; ++i)
    press(PadButton::DpadRight);
  EXPECT_EQ(focusedName(), "Card4");
  // The card is in the list's sight now, and A reaches it.
  auto* card = world.findIncludingInactive("Card4")->getComponent<engine::RectTransform>();
  EXPECT_LE(card->canvasRect().max.x,
            view.getComponent<engine::RectTransform>()->canvasRect().max.x);
  press(PadButton::A);
  EXPECT_EQ(spy->ints, (std::vector<int>{4}));
}

}  // namespace
