// A scroll view's content moving under a dragging finger and by normalized position, never past
// its edges, and a drag that starts on a button inside it scrolling instead of clicking.
#include <gtest/gtest.h>

#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_fixture.h"

namespace {

using engine::Vec2;
using ui_test::UiFixture;

class ScrollViewTest : public UiFixture {
 protected:
  ScrollViewTest() {
    // A 400 x 400 viewport over a 400 x 1400 list, top-aligned.
    auto& view = widget("List", {0, 0}, {400, 400});
    sv = &view.addComponent<engine::ScrollView>();
    sv->horizontal = false;
    auto& content = widget("Content", {0, 0}, {400, 1400}, &view);
    contentRect = content.getComponent<engine::RectTransform>();
    contentRect->anchorMin = contentRect->anchorMax = {0.5f, 1};
    contentRect->pivot = {0.5f, 1};
    sv->content = engine::Live<engine::RectTransform>(contentRect);
  }
  float contentTop() const { return contentRect->canvasRect().max.y; }

  engine::ScrollView* sv = nullptr;
  engine::RectTransform* contentRect = nullptr;
};

TEST_F(ScrollViewTest, NormalizedPositionPlacesTheContent) {
  sv->setNormalizedPosition({0, 1});
  EXPECT_FLOAT_EQ(contentTop(), 200);
  sv->setNormalizedPosition({0, 0});
  EXPECT_FLOAT_EQ(contentRect->canvasRect().min.y, -200);
  sv->setNormalizedPosition({0, 0.5f});
  EXPECT_FLOAT_EQ(contentTop(), 700);
  sv->setNormalizedPosition({0, 7});
  EXPECT_FLOAT_EQ(sv->normalizedPosition().y, 1);
}

TEST_F(ScrollViewTest, ADragMovesTheContentAndStopsAtTheEdge) {
  sv->setNormalizedPosition({0, 1});
  frame([&] { input->touchDown(0, screenPoint({0, 0})); });
  frame([&] { input->touchMove(0, screenPoint({0, 300})); });
  EXPECT_FLOAT_EQ(contentTop(), 500);
  EXPECT_NEAR(sv->normalizedPosition().y, 0.7f, 1e-5);
  frame([&] { input->touchMove(0, screenPoint({0, 3000})); });
  EXPECT_FLOAT_EQ(contentRect->canvasRect().min.y, -200);
  EXPECT_FLOAT_EQ(sv->normalizedPosition().y, 0);
  frame([&] { input->touchUp(0, screenPoint({0, 3000})); });
}

TEST_F(ScrollViewTest, ADragStartingOnAButtonInTheListScrollsInsteadOfClicking) {
  sv->setNormalizedPosition({0, 1});
  auto& item = widget("Item", {0, -100}, {300, 100}, &contentRect->gameObject());
  auto& rt = *item.getComponent<engine::RectTransform>();
  rt.anchorMin = rt.anchorMax = {0.5f, 1};
  auto& b = item.addComponent<engine::Button>();
  b.target = engine::Live<engine::GameObject>(&spy->gameObject());
  b.targetType = "ClickSpy";
  b.method = "Hit";
  Vec2 onItem{0, 100};  // the item's centre while the list is at its top
  frame([&] { input->touchDown(0, screenPoint(onItem)); });
  EXPECT_TRUE(b.pressed());
  frame([&] { input->touchMove(0, screenPoint(onItem + Vec2{0, 80})); });
  frame([&] { input->touchUp(0, screenPoint(onItem + Vec2{0, 80})); });
  EXPECT_EQ(spy->hits, 0);
  EXPECT_FLOAT_EQ(contentTop(), 280);
  tap({0, 180});  // the item has moved up with the content
  EXPECT_EQ(spy->hits, 1);
}

TEST_F(ScrollViewTest, WidgetsScrolledOutOfTheViewportCannotBeHit) {
  auto& item = widget("Far", {0, -1300}, {300, 100}, &contentRect->gameObject());
  auto& rt = *item.getComponent<engine::RectTransform>();
  rt.anchorMin = rt.anchorMax = {0.5f, 1};
  auto& b = item.addComponent<engine::Button>();
  b.target = engine::Live<engine::GameObject>(&spy->gameObject());
  b.targetType = "ClickSpy";
  b.method = "Hit";
  sv->setNormalizedPosition({0, 1});
  tap({0, -1100});  // where the item is, below the viewport
  EXPECT_EQ(spy->hits, 0);
}

}  // namespace
