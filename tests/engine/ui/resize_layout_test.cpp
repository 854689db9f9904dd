// A window resized to any shape keeps the layout: the whole canvas stays in view at its own
// proportions, centred, and a button is still pressed where it is drawn.
#include <cmath>
#include <optional>

#include "engine/ui/ui_fixture.h"

namespace {

using ui_test::UiFixture;

class ResizeLayout : public UiFixture, public ::testing::WithParamInterface<engine::Vec2> {};

TEST_P(ResizeLayout, TheCanvasFitsWholeAndButtonsAreHitWhereTheyAreDrawn) {
  engine::Button& corner = button("Corner", {-800, 400}, "Hit");
  input->setScreenSize(GetParam());
  const engine::Vec2 screen = GetParam();
  std::optional<engine::UiRect> drawn;
  ui->forEachWidget(world, [&](const engine::WidgetDraw& d) {
    if (d.object == &corner.gameObject()) drawn = d.screenRect;
  });
  ASSERT_TRUE(drawn);
  // One scale for both axes, the one that fits the 1920 x 1080 canvas whole.
  float scale = std::min(screen.x / 1920, screen.y / 1080);
  EXPECT_NEAR(drawn->width(), 200 * scale, 0.01f);
  EXPECT_NEAR(drawn->height(), 80 * scale, 0.01f);
  EXPECT_NEAR(drawn->center().x, screen.x / 2 - 800 * scale, 0.01f);
  EXPECT_NEAR(drawn->center().y, screen.y / 2 - 400 * scale, 0.01f);
  EXPECT_GE(drawn->min.x, 0);
  EXPECT_GE(drawn->min.y, 0);
  engine::Vec2 at = drawn->center();
  frame([&] { input->touchDown(0, at); });
  frame([&] { input->touchUp(0, at); });
  EXPECT_EQ(spy->hits, 1);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ResizeLayout,
                         ::testing::Values(engine::Vec2{1920, 1080}, engine::Vec2{1280, 720},
                                           engine::Vec2{800, 600}, engine::Vec2{1600, 500},
                                           engine::Vec2{600, 1000}),
                         [](const auto& info) {
                           return std::to_string(static_cast<int>(info.param.x)) + "x" +
                                  std::to_string(static_cast<int>(info.param.y));
                         });

}  // namespace
