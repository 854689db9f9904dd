// The button pressed for the player when the window loses the focus: once per loss, only while a
// finger could press it, never on the way back; and a finger held on a button when the focus
// goes neither clicks it nor leaves it looking pressed.
#include "engine/ui/focus_loss_shortcut.h"

#include "engine/ui/ui_fixture.h"

namespace {

using ui_test::UiFixture;

class FocusLoss : public UiFixture {
 protected:
  FocusLoss() {
    pause = &button("Pause", {800, 450}, "Hit");
    auto& shortcut = world.createObject("FocusPause").addComponent<engine::FocusLossShortcut>();
    shortcut.button = engine::Live<engine::Button>(pause);
  }
  engine::Button* pause = nullptr;
};

TEST_F(FocusLoss, ClicksItsButtonOncePerLossAndNotOnTheWayBack) {
  frame();
  frame([&] { input->setFocused(false); });
  EXPECT_EQ(spy->hits, 1);
  frame();
  frame();
  EXPECT_EQ(spy->hits, 1) << "still away: no second click";
  frame([&] { input->setFocused(true); });
  EXPECT_EQ(spy->hits, 1);
  frame([&] { input->setFocused(false); });
  EXPECT_EQ(spy->hits, 2);
}

TEST_F(FocusLoss, AButtonAFingerCouldNotReachIsLeftAlone) {
  // A panel over the button (a pause panel already up, a loading panel), or the button hidden.
  engine::Image& panel = blocker("Panel", {0, 0}, {1920, 1080});
  frame([&] { input->setFocused(false); });
  EXPECT_EQ(spy->hits, 0);
  frame([&] { input->setFocused(true); });
  panel.gameObject().setActive(false);
  pause->interactable = false;
  frame([&] { input->setFocused(false); });
  EXPECT_EQ(spy->hits, 0);
}

TEST_F(FocusLoss, AFingerHeldOnAButtonWhenTheFocusGoesDoesNotClickIt) {
  engine::Button& other = button("Other", {0, 0}, "Hit");
  world.find("FocusPause")->setActive(false);
  frame([&] { input->touchDown(0, screenPoint({0, 0})); });
  EXPECT_TRUE(other.pressed());
  frame([&] { input->setFocused(false); });
  frame();
  EXPECT_FALSE(other.pressed());
  EXPECT_EQ(spy->hits, 0);
}

}  // namespace
