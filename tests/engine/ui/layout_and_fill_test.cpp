// Widget rectangles from anchors, pivots and sizes; image fill kept within 0..1.
#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "engine/ui/ui_fixture.h"

namespace {

using engine::UiRect;
using engine::Vec2;
using ui_test::UiFixture;

using Layout = UiFixture;

// One placement and the rectangle it must give. Expected values are in canvas units from the
// centre with y up, so the 1920 x 1080 canvas runs from {-960, -540} to {960, 540}.
struct LayoutCase {
  const char* label;
  Vec2 anchorMin, anchorMax, pivot, position, size;
  UiRect expected;
};

class RectLayout : public UiFixture, public ::testing::WithParamInterface<LayoutCase> {};

// The anchors mark out a part of the parent, sizeDelta is added to that part's size, and the pivot
// says which point of the rectangle sits at the anchored position. With stretched anchors a
// negative sizeDelta makes margins: 1920 - 40 = 1880 wide, so x runs from -940 to 940.
TEST_P(RectLayout, PlacesTheRectangleInTheCanvas) {
  const LayoutCase& c = GetParam();
  // The widget starts with empty values and each layout input is then overwritten, so the result
  // depends on the case alone.
  auto& rt = *widget("W", {}, {}).getComponent<engine::RectTransform>();
  rt.anchorMin = c.anchorMin;
  rt.anchorMax = c.anchorMax;
  rt.pivot = c.pivot;
  rt.setAnchoredPosition(c.position);
  rt.sizeDelta = c.size;
  EXPECT_EQ(rt.canvasRect(), c.expected) << c.label;
}

// TopLeftCorner: the anchor is {-960, 540}, the offset {20, -20} moves the top-left pivot to
// {-940, 520}, and the size extends 300 right and 100 down from there. BottomBar: the anchors span
// the bottom edge, giving width 1920 + 0, and the bottom pivot sits at -540 + 10 = -530, so the
// top is at -410. The labels become test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Cases, RectLayout,
                         ::testing::Values(LayoutCase{"Centred",
                                                      {0.5f, 0.5f},
                                                      {0.5f, 0.5f},
                                                      {0.5f, 0.5f},
                                                      {0, 0},
                                                      {200, 100},
                                                      {{-100, -50}, {100, 50}}},
                                           LayoutCase{"TopLeftCorner",
                                                      {0, 1},
                                                      {0, 1},
                                                      {0, 1},
                                                      {20, -20},
                                                      {300, 100},
                                                      {{-940, 420}, {-640, 520}}},
                                           LayoutCase{"StretchedWithMargins",
                                                      {0, 0},
                                                      {1, 1},
                                                      {0.5f, 0.5f},
                                                      {0, 0},
                                                      {-40, -40},
                                                      {{-940, -520}, {940, 520}}},
                                           LayoutCase{"BottomBar",
                                                      {0, 0},
                                                      {1, 0},
                                                      {0.5f, 0},
                                                      {0, 10},
                                                      {0, 120},
                                                      {{-960, -530}, {960, -410}}}),
                         [](const auto& info) { return std::string(info.param.label); });

// The panel spans x 100 to 500 and y -200 to 200. Anchors from 0 to 0.5 across and 0 to 1 up take
// its left half at full height, and the zero size adds nothing.
TEST_F(Layout, AChildIsPlacedInItsParentsRectangle) {
  auto& panel = widget("Panel", {300, 0}, {400, 400});
  auto& child = widget("Child", {0, 0}, {0, 0}, &panel);
  auto& rt = *child.getComponent<engine::RectTransform>();
  rt.anchorMin = {0, 0};
  rt.anchorMax = {0.5f, 1};
  EXPECT_EQ(rt.canvasRect(), (UiRect{{100, -200}, {300, 200}}));
}

// The fill can be set by the setter or through the reflected field that scene data uses, and both
// must clamp. The field's set returns an empty result when it accepts the value; integers are
// accepted as well as doubles, while text is refused.
TEST_F(Layout, ImageFillIsClampedByCodeAndBySceneData) {
  auto& img = blocker("Bar", {0, 0}, {100, 10});
  img.setFillAmount(1.7f);
  EXPECT_FLOAT_EQ(img.fillAmount(), 1);
  img.setFillAmount(-0.2f);
  EXPECT_FLOAT_EQ(img.fillAmount(), 0);
  const engine::FieldInfo* f = img.typeInfo().field("fillAmount");
  ASSERT_NE(f, nullptr);
  EXPECT_TRUE(f->set(&img, engine::FieldValue(2.5)).empty());
  EXPECT_FLOAT_EQ(img.fillAmount(), 1);
  EXPECT_TRUE(f->set(&img, engine::FieldValue(int64_t{-3})).empty());
  EXPECT_FLOAT_EQ(img.fillAmount(), 0);
  EXPECT_TRUE(f->set(&img, engine::FieldValue(0.4)).empty());
  // The amount is held as a float, so reading it back gives 0.4 rounded to float and widened
  // again, which is not the double 0.4.
  EXPECT_DOUBLE_EQ(f->get(&img).as<double>(), static_cast<double>(0.4f));
  EXPECT_FALSE(f->set(&img, engine::FieldValue(std::string("full"))).empty());
}

TEST_F(Layout, FillReachesTheDrawItem) {
  auto& img = blocker("Bar", {0, 0}, {100, 10});
  img.fillMethod = "Horizontal";
  img.setFillAmount(0.25f);
  // Counts the matching draw items. Without it the test would pass when the callback never reached
  // the bar, since the expectations inside would not run.
  int seen = 0;
  ui->forEachWidget(world, [&](const engine::WidgetDraw& d) {
    if (d.object != &img.gameObject()) return;
    ++seen;
    EXPECT_TRUE(d.horizontalFill);
    EXPECT_FLOAT_EQ(d.fillAmount, 0.25f);
  });
  EXPECT_EQ(seen, 1);
}

}  // namespace
