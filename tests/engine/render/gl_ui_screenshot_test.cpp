// The UI pass as the player sees it: widgets over the level, the canvas fitted to the frame with
// the level showing in the bars, horizontal fills, text and button tints.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/render/png_file.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "gl_scene_fixture.h"

namespace render_test {
namespace {

using engine::Color;
using engine::Vec2;

// Equal to the fixture's clear colour, so a pixel near kSky is one that nothing was drawn over.
const Color kSky{0.2f, 0.4f, 0.8f, 1};
const Color kRed{0.9f, 0.1f, 0.1f, 1};
const Color kPanel{0.1f, 0.1f, 0.1f, 1};

// Adds a canvas to the fixture's world and builds widgets as its children. Tests give sizes in
// canvas units and check pixels, with y up on the canvas but down in the picture.
class GlUiTest : public GlSceneTest {
 protected:
  void SetUp() override {
    GlSceneTest::SetUp();
    // A skip or fatal failure in the base SetUp returns only from that function, and the world may
    // still be null, so this one has to stop as well.
    if (IsSkipped() || HasFatalFailure()) return;
    canvas = &world->createObject("Canvas");
    canvas->addComponent<engine::Canvas>();
  }
  // A widget centred on the canvas at `position` (canvas units, y up) of `size`.
  engine::GameObject& widget(const char* name, Vec2 position, Vec2 size) {
    auto& o = world->createObject(name, canvas);
    auto& rt = o.addComponent<engine::RectTransform>();
    rt.sizeDelta = size;
    rt.setAnchoredPosition(position);
    return o;
  }
  engine::Image& image(const char* name, Vec2 position, Vec2 size, Color c) {
    auto& img = widget(name, position, size).addComponent<engine::Image>();
    img.color = c;
    return img;
  }
  // Counts the pixels that satisfy pred; x1 and y1 are exclusive, so neighbouring areas can share
  // an edge without counting a pixel twice.
  int countPixels(const Picture& pic, int x0, int y0, int x1, int y1,
                  const std::function<bool(Color)>& pred) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x)
        n += pred(pic.at(x, y)) ? 1 : 0;
    return n;
  }

  engine::GameObject* canvas = nullptr;
};

// At 320x180 one pixel is six canvas units.
TEST_F(GlUiTest, ImageIsDrawnOverTheLevelAtItsCanvasPlace) {
  addShape("box", {0, 0, 0}, {0.1f, 0.9f, 0.1f, 1}, {4, 4, 1});
  // The centre lies 480 / 6 = 80 pixels left of column 160, at 80, and the half width is 300 / 6 =
  // 50, which gives 30..130.
  image("Panel", {-480, 0}, {600, 300}, kRed);  // left half of the screen, x 30..130
  Picture pic = drawAndLoad();
  ASSERT_FALSE(pic.rgba.empty());
  EXPECT_TRUE(near(pic.at(80, 90), kRed));
  EXPECT_TRUE(near(pic.at(80, 20), kSky)) << "above the panel the sky shows";
  // The box is shaded by the light, so only its hue is checked, not an exact colour.
  Color mid = pic.at(160, 90);
  EXPECT_GT(mid.g, mid.r + 0.3f) << "the box behind stays visible beside the panel";
}

// A picture from the asset folder fills its widget and turns with it.
TEST_F(GlUiTest, ImagesShowTheirPictureTurnedWithTheirWidget) {
  std::vector<uint8_t> rgba;
  // Columns 0 to 3 are red and 4 to 7 blue. The two halves differ so that a turn or a mirrored
  // picture shows.
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x)
      rgba.insert(rgba.end(), {static_cast<uint8_t>(x < 4 ? 230 : 20), 20,
                               static_cast<uint8_t>(x < 4 ? 20 : 230), 255});
  std::string error;
  // The texture name is looked up under the asset root, so "ui/halves.png" finds this file once
  // the root is set to dir. Both steps come before the first draw.
  ASSERT_TRUE(engine::writePng(dir / "ui" / "halves.png", 8, 8, rgba, error)) << error;
  renderer->setAssetRoot(dir);
  auto& img = image("Picture", {0, 0}, {600, 600}, {1, 1, 1, 1});  // x 110..210, y 40..140
  img.texture = "ui/halves.png";
  Picture pic = drawAndLoad();
  ASSERT_FALSE(pic.rgba.empty());
  auto red = [](Color c) { return c.r > 0.6f && c.b < 0.3f; };
  auto blue = [](Color c) { return c.b > 0.6f && c.r < 0.3f; };
  EXPECT_TRUE(red(pic.at(130, 90))) << "the picture's left half";
  EXPECT_TRUE(blue(pic.at(190, 90))) << "the picture's right half";
  EXPECT_TRUE(near(pic.at(100, 90), kSky)) << "nothing outside the widget";

  img.gameObject().transform().setLocalEulerAngles({0, 0, 180});
  pic = drawAndLoad();
  EXPECT_TRUE(blue(pic.at(130, 90))) << "turned half round, the halves change sides";
  EXPECT_TRUE(red(pic.at(190, 90)));
  img.gameObject().transform().setLocalEulerAngles({0, 0, 90});
  pic = drawAndLoad();
  // Picture rows count downwards, so row 120 is below the centre and row 60 above it.
  EXPECT_TRUE(red(pic.at(160, 120))) << "a quarter turn to the left puts the left half below";
  EXPECT_TRUE(blue(pic.at(160, 60)));
}

TEST_F(GlUiTest, ATextsShadowDarkensBelowAndRightOfItsLetters) {
  // The backing has to cover the whole frame, 1920 / 6 by 1080 / 6 = 320 x 180 pixels: the sky's
  // red is 0.2 and would itself count as dark.
  image("Back", {0, 0}, {1920, 1080}, {0.9f, 0.9f, 0.9f, 1});
  auto& t = widget("Label", {0, 0}, {1200, 300}).addComponent<engine::Text>();
  t.setText("SHADOW");
  t.fontSize = 150;
  t.alignment = "Center";
  t.color = {1, 1, 1, 1};
  auto dark = [](Color c) { return c.r < 0.5f; };
  Picture plain = drawAndLoad();
  ASSERT_FALSE(plain.rgba.empty());
  EXPECT_EQ(countPixels(plain, 0, 0, kWidth, kHeight, dark), 0) << "white on white, no shadow";
  // Black at 0.8 over the 0.9 backing leaves about 0.9 * 0.2 = 0.18, well under the 0.5 limit for
  // dark.
  t.shadowColor = {0, 0, 0, 0.8f};
  Picture shaded = drawAndLoad();
  EXPECT_GT(countPixels(shaded, 0, 0, kWidth, kHeight, dark), 60) << "no shadow under the text";
}

TEST_F(GlUiTest, HorizontalFillShowsOnlyTheLeftPart) {
  auto& bar = image("Bar", {0, 0}, {960, 120}, kRed);  // x 80..240
  bar.fillMethod = "Horizontal";
  bar.setFillAmount(0.25f);  // x 80..120
  Picture pic = drawAndLoad();
  ASSERT_FALSE(pic.rgba.empty());
  EXPECT_TRUE(near(pic.at(100, 90), kRed));
  // Column 140 lies just past the cut and 230 near the bar's full right end; both would be red if
  // the fill were ignored.
  EXPECT_TRUE(near(pic.at(140, 90), kSky));
  EXPECT_TRUE(near(pic.at(230, 90), kSky));
}

TEST_F(GlUiTest, WiderFrameLeavesTheLevelShowingInTheSideBars) {
  renderer->setDrawableSize(400, 180);  // canvas 320 wide, centred: bars of 40
  image("Cover", {0, 0}, {1920, 1080}, kRed);
  Picture pic = drawAndLoad();
  // A picture that could not be read back has width 0, so this also guards the pixel reads below.
  ASSERT_EQ(pic.width, 400);
  EXPECT_TRUE(near(pic.at(20, 90), kSky));
  EXPECT_TRUE(near(pic.at(380, 90), kSky));
  // Columns 45 and 355 are five pixels inside the canvas edges at 40 and 360, so a canvas that is
  // too narrow or off centre shows up here.
  EXPECT_TRUE(near(pic.at(45, 90), kRed));
  EXPECT_TRUE(near(pic.at(355, 90), kRed));
}

TEST_F(GlUiTest, LaterSiblingsDrawOnTop) {
  image("Under", {0, 0}, {600, 600}, kRed);
  image("Over", {0, 0}, {300, 300}, kPanel);
  Picture pic = drawAndLoad();
  ASSERT_FALSE(pic.rgba.empty());
  EXPECT_TRUE(near(pic.at(160, 90), kPanel));
  // Under spans columns 110..210 and Over 135..185, so column 200 is covered by Under alone while
  // the centre is covered by both.
  EXPECT_TRUE(near(pic.at(160 + 40, 90), kRed));
}

TEST_F(GlUiTest, TextLeavesInkInsideItsRectangleOnly) {
  image("Panel", {0, 0}, {1920, 1080}, kPanel);
  auto& label = widget("Label", {0, 0}, {1200, 240});  // x 60..260, y 70..110
  auto& text = label.addComponent<engine::Text>();
  text.setText("SPEED 88");
  text.fontSize = 120;  // 20 pixels
  text.color = {1, 1, 1, 1};
  text.alignment = "Center";
  Picture pic = drawAndLoad();
  ASSERT_FALSE(pic.rgba.empty());
  auto ink = [](Color c) { return c.r > 0.6f && c.g > 0.6f && c.b > 0.6f; };
  EXPECT_GT(countPixels(pic, 60, 70, 260, 110, ink), 80);
  // The checks above and below stop ten pixels short of the label's rows 70..110, which leaves
  // room for soft letter edges.
  EXPECT_EQ(countPixels(pic, 0, 0, 320, 60, ink), 0);
  EXPECT_EQ(countPixels(pic, 0, 120, 320, 180, ink), 0);
  // Centred: ink on both sides of the middle, none at the far edges of the label.
  EXPECT_GT(countPixels(pic, 100, 70, 160, 110, ink), 10);
  EXPECT_GT(countPixels(pic, 160, 70, 220, 110, ink), 10);
  // These columns are inside the label, but text aligned to the left would start here, so ink
  // would mean the alignment was ignored.
  EXPECT_EQ(countPixels(pic, 60, 70, 90, 110, ink), 0);
}

TEST_F(GlUiTest, NonInteractableButtonIsDrawnFaded) {
  auto& img = image("Go", {0, 0}, {600, 300}, {1, 1, 1, 1});
  auto& button = img.gameObject().addComponent<engine::Button>();
  button.interactable = false;
  Picture pic = drawAndLoad();
  ASSERT_FALSE(pic.rgba.empty());
  // Half-transparent white over the blue sky.
  Color c = pic.at(160, 90);
  // Half white over the sky gives red 0.5 + 0.5 * 0.2 = 0.6 and blue 0.5 + 0.5 * 0.8 = 0.9. An
  // unfaded button would give 1 for both, outside the tolerance.
  EXPECT_NEAR(c.r, 0.6f, 0.08f);
  EXPECT_NEAR(c.b, 0.9f, 0.08f);
}

}  // namespace
}  // namespace render_test

namespace render_test {
namespace {

// A label of 100 x 66 pixels (x 110..210) holding far more than one line's worth at 10 pixels.
class GlTextWrapTest : public GlUiTest {
 protected:
  // Returns the component itself so that a test can change it before the first draw.
  engine::Text& longLabel() {
    auto& t = widget("Instruction", {0, 0}, {600, 400}).addComponent<engine::Text>();
    t.setText("Drive along the causeway to the finish and keep off the water");
    t.fontSize = 60;
    t.alignment = "Center";
    return t;
  }
  // Counts letter pixels to the left and right of the label, leaving four pixels of slack beyond
  // its edges at 110 and 210. The sky's red of 0.2 stays below the limit, so only text counts.
  int inkOutside(const Picture& pic) {
    auto ink = [](Color c) { return c.r > 0.6f; };
    return countPixels(pic, 0, 0, 106, kHeight, ink) +
           countPixels(pic, 214, 0, kWidth, kHeight, ink);
  }
};

TEST_F(GlTextWrapTest, ALongLabelWrapsInsideItsRectangle) {
  longLabel();
  Picture pic = drawAndLoad();
  ASSERT_FALSE(pic.rgba.empty());
  auto ink = [](Color c) { return c.r > 0.6f; };
  EXPECT_EQ(inkOutside(pic), 0);
  // The label covers rows 57..123. One centred line ten pixels high would sit near rows 85..95,
  // between the two bands, so ink in both bands means that the text was broken into several lines.
  EXPECT_GT(countPixels(pic, 110, 57, 210, 84, ink), 20) << "no line in the upper part";
  EXPECT_GT(countPixels(pic, 110, 96, 210, 123, ink), 20) << "no line in the lower part";
}

TEST_F(GlTextWrapTest, ALabelThatDoesNotWrapRunsOnInOneLine) {
  longLabel().wrap = false;
  Picture pic = drawAndLoad();
  ASSERT_FALSE(pic.rgba.empty());
  // The 61 characters need far more than the label's 100 pixels, so an unbroken line must spill
  // past its sides.
  EXPECT_GT(inkOutside(pic), 50);
}

}  // namespace
}  // namespace render_test
