// Touches reaching buttons through the UiSystem: only visible, interactable, uncovered buttons
// under an active canvas are clicked, and only when the finger comes up on the same button.
#include <gtest/gtest.h>

#include "engine/ui/ui_fixture.h"

namespace {

using ui_test::UiFixture;

using HitTesting = UiFixture;

// Canvas positions count from the centre, so a 200 x 80 button at {0, 0} spans -100 to 100 by -40
// to 40, and {10, 10} is inside without being the exact middle.
TEST_F(HitTesting, ATapOnAVisibleButtonCallsItsOperation) {
  button("Play", {0, 0}, "Hit");
  tap({10, 10});
  EXPECT_EQ(spy->hits, 1);
}

// Both events arrive before the system runs once. Looking only at whether the finger is down at
// the end of the frame would lose this press.
TEST_F(HitTesting, ATapInOneFrameStillClicks) {
  button("Play", {0, 0}, "Hit");
  frame([&] {
    input->touchDown(0, screenPoint({0, 0}));
    input->touchUp(0, screenPoint({0, 0}));
  });
  EXPECT_EQ(spy->hits, 1);
}

// One miss per axis: x 150 is past the right edge at 100, and y 60 is above the top edge at 40.
TEST_F(HitTesting, ATapBesideTheButtonMissesIt) {
  button("Play", {0, 0}, "Hit");  // 200 x 80
  tap({150, 0});
  tap({0, 60});
  EXPECT_EQ(spy->hits, 0);
}

TEST_F(HitTesting, AHiddenButtonIsNotClicked) {
  auto& b = button("Play", {0, 0}, "Hit");
  b.gameObject().setActive(false);
  tap({0, 0});
  EXPECT_EQ(spy->hits, 0);
}

// The button itself stays active and interactable throughout; first its parent, then its canvas
// takes it out of reach. The last tap shows that both can be undone and that the earlier misses
// were not due to a badly bound button.
TEST_F(HitTesting, AButtonUnderAHiddenPanelOrDisabledCanvasIsNotClicked) {
  auto& panel = widget("Panel", {0, 0}, {800, 600});
  auto& o = widget("Play", {0, 0}, {200, 80}, &panel);
  auto& b = o.addComponent<engine::Button>();
  b.target = engine::Live<engine::GameObject>(&spy->gameObject());
  b.targetType = "ClickSpy";
  b.method = "Hit";
  panel.setActive(false);
  tap({0, 0});
  EXPECT_EQ(spy->hits, 0);
  panel.setActive(true);
  canvas->setEnabled(false);
  tap({0, 0});
  EXPECT_EQ(spy->hits, 0);
  canvas->setEnabled(true);
  tap({0, 0});
  EXPECT_EQ(spy->hits, 1);
}

// The popup is created after the button, so it comes later in scene order and lies on top.
// Clearing raycastTarget lets the touch through although the image is still there.
TEST_F(HitTesting, ARaycastBlockingImageOnTopSwallowsTheTouch) {
  button("Play", {0, 0}, "Hit");
  auto& cover = blocker("Popup", {0, 0}, {600, 400});
  tap({0, 0});
  EXPECT_EQ(spy->hits, 0);
  cover.raycastTarget = false;
  tap({0, 0});
  EXPECT_EQ(spy->hits, 1);
}

// The same kind of image as the popup above, but made before the button, so scene order puts it
// underneath.
TEST_F(HitTesting, AnImageBelowTheButtonDoesNotBlockIt) {
  auto& bg = blocker("Background", {0, 0}, {1920, 1080});
  bg.gameObject().setParent(canvasObject);
  button("Play", {0, 0}, "Hit");
  tap({0, 0});
  EXPECT_EQ(spy->hits, 1);
}

// The shade fills its whole canvas, so only the sort orders decide who gets the tap: at 0 against
// 5 the shade takes it, at 10 against 5 the button does.
TEST_F(HitTesting, AHigherSortOrderCanvasIsOnTop) {
  auto& overlay = world.createObject("Overlay");
  overlay.addComponent<engine::Canvas>().sortOrder = 5;
  auto& cover = widget("Shade", {0, 0}, {1920, 1080}, &overlay);
  cover.addComponent<engine::Image>();
  // Created first, but drawn and hit after the overlay only if its order is higher.
  canvas->sortOrder = 0;
  button("Play", {0, 0}, "Hit");
  tap({0, 0});
  EXPECT_EQ(spy->hits, 0);
  canvas->sortOrder = 10;
  tap({0, 0});
  EXPECT_EQ(spy->hits, 1);
}

// The button stops looking pressed as soon as the finger leaves it, at x 400 against an edge at
// 100, and not only on release.
TEST_F(HitTesting, ReleasingOffTheButtonDoesNotClick) {
  auto& b = button("Play", {0, 0}, "Hit");
  frame([&] { input->touchDown(0, screenPoint({0, 0})); });
  EXPECT_TRUE(b.pressed());
  frame([&] { input->touchMove(0, screenPoint({400, 0})); });
  EXPECT_FALSE(b.pressed());
  frame([&] { input->touchUp(0, screenPoint({400, 0})); });
  EXPECT_EQ(spy->hits, 0);
}

TEST_F(HitTesting, ANonInteractableButtonIsNotClickedByTouch) {
  auto& b = button("Play", {0, 0}, "Hit");
  b.interactable = false;
  tap({0, 0});
  EXPECT_EQ(spy->hits, 0);
}

TEST_F(HitTesting, LetterboxedScreensMapTouchesOntoTheCanvas) {
  // A 4:3 screen shows the whole 16:9 canvas with bars above and below.
  input->setScreenSize({1024, 768});
  button("Corner", {860, 490}, "Hit");  // near the top-right corner of the canvas
  // The scale is the smaller of 1024 / 1920 and 768 / 1080, about 0.533. The canvas is then 576
  // pixels high, with bars of (768 - 576) / 2 = 96 above and below. Screen y grows downwards and
  // canvas y upwards, hence the minus: the point lands near {970.7, 122.7}.
  engine::Vec2 p = screenPoint({860, 490});
  EXPECT_NEAR(p.x, 512 + 860 * (1024.0f / 1920), 1e-3);
  EXPECT_NEAR(p.y, 384 - 490 * (1024.0f / 1920), 1e-3);
  tap({860, 490});
  EXPECT_EQ(spy->hits, 1);
  // Screen y 5 is within the top bar, which ends at 96, so no widget can be there.
  EXPECT_EQ(ui->widgetAt(world, {1000, 5}), nullptr);  // in the bar above the canvas
}

TEST_F(HitTesting, DrawItemsComeInSceneOrderWithScreenRects) {
  blocker("Back", {0, 0}, {400, 200});
  auto& b = button("Play", {0, 0}, "Hit");
  std::vector<const engine::GameObject*> order;
  engine::UiRect playRect;
  ui->forEachWidget(world, [&](const engine::WidgetDraw& d) {
    order.push_back(d.object);
    if (d.object == &b.gameObject()) playRect = d.screenRect;
  });
  // Fatal on a mismatch, because the lines below index into the vector.
  ASSERT_EQ(order.size(), 2u);
  EXPECT_EQ(order[0]->name(), "Back");
  EXPECT_EQ(order[1]->name(), "Play");
  // At one pixel per canvas unit the centre is {960, 540}, and the button reaches 100 and 40 to
  // either side of it.
  EXPECT_EQ(playRect.min, (engine::Vec2{860, 500}));
  EXPECT_EQ(playRect.max, (engine::Vec2{1060, 580}));
}

}  // namespace
