// Pictured widgets as the player sees them: a picture tinted by the widget's colour, a nine-slice
// frame whose corners keep their size, a horizontal fill that cuts the picture off, a picture that
// cannot be read drawn in its plain colour, and a frame that stays opaque under see-through
// panels (so a saved picture shows what the window shows).
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/render/image_file.h"
#include "engine/render/png_file.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "gl_scene_fixture.h"

namespace render_test {
namespace {

using engine::Color;
using engine::Vec2;

const Color kSky{0.2f, 0.4f, 0.8f, 1};

class GlPictureTest : public GlSceneTest {
 protected:
  void SetUp() override {
    GlSceneTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    std::filesystem::create_directories(dir / "ui");
    renderer->setAssetRoot(dir);
    canvas = &world->createObject("Canvas");
    canvas->addComponent<engine::Canvas>();
  }
  // A square picture: `border` pixels of `edge` round a `middle`.
  void writePicture(const char* name, int size, int border, Color edge, Color middle) {
    std::vector<uint8_t> rgba;
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x) {
        bool rim = x < border || y < border || x >= size - border || y >= size - border;
        Color c = rim ? edge : middle;
        for (float v : {c.r, c.g, c.b, c.a})
          rgba.push_back(static_cast<uint8_t>(v * 255));
      }
    std::string error;
    ASSERT_TRUE(engine::writePng(dir / "ui" / name, size, size, rgba, error)) << error;
  }
  engine::Image& pictured(Vec2 position, Vec2 size, const char* texture, Color tint) {
    auto& o = world->createObject("Picture", canvas);
    auto& rt = o.addComponent<engine::RectTransform>();
    rt.sizeDelta = size;
    rt.setAnchoredPosition(position);
    auto& img = o.addComponent<engine::Image>();
    img.texture = texture;
    img.color = tint;
    return img;
  }

  engine::GameObject* canvas = nullptr;
};

// At 320x180 one pixel is six canvas units.
TEST_F(GlPictureTest, APictureIsTintedByTheWidgetColour) {
  writePicture("white.png", 8, 0, {1, 1, 1, 1}, {1, 1, 1, 1});
  pictured({0, 0}, {600, 600}, "ui/white.png", {0.9f, 0.2f, 0.1f, 1});
  Picture pic = drawAndLoad();
  ASSERT_FALSE(pic.rgba.empty());
  EXPECT_TRUE(near(pic.at(160, 90), {0.9f, 0.2f, 0.1f, 1}));
  EXPECT_TRUE(near(pic.at(20, 20), kSky));
}

TEST_F(GlPictureTest, ANineSliceFrameKeepsItsCornersAndStretchesItsMiddle) {
  const Color green{0, 1, 0, 1}, blue{0, 0, 1, 1};
  writePicture("frame.png", 96, 32, green, blue);
  // 1200 x 600 units: x 60..260, y 40..140 on screen. Sliced, the green rim is 32 units (about
  // five pixels) deep; stretched whole, it would be a third of the width.
  auto& img = pictured({0, 0}, {1200, 600}, "ui/frame.png", {1, 1, 1, 1});
  img.sliceBorder = 32;
  Picture pic = drawAndLoad();
  ASSERT_FALSE(pic.rgba.empty());
  EXPECT_TRUE(near(pic.at(62, 90), green));
  EXPECT_TRUE(near(pic.at(80, 90), blue));
  EXPECT_TRUE(near(pic.at(160, 42), green));
  EXPECT_TRUE(near(pic.at(160, 60), blue));
  img.sliceBorder = 0;
  pic = drawAndLoad();
  EXPECT_TRUE(near(pic.at(80, 90), green));
}

TEST_F(GlPictureTest, AFillCutsThePictureOff) {
  writePicture("white.png", 8, 0, {1, 1, 1, 1}, {1, 1, 1, 1});
  auto& bar = pictured({0, 0}, {960, 120}, "ui/white.png", {0.9f, 0.1f, 0.1f, 1});  // x 80..240
  bar.fillMethod = "Horizontal";
  bar.setFillAmount(0.25f);
  Picture pic = drawAndLoad();
  ASSERT_FALSE(pic.rgba.empty());
  EXPECT_TRUE(near(pic.at(100, 90), {0.9f, 0.1f, 0.1f, 1}));
  EXPECT_TRUE(near(pic.at(140, 90), kSky));
}

TEST_F(GlPictureTest, AMissingPictureDrawsThePlainColourAndSaysSoOnce) {
  pictured({0, 0}, {600, 600}, "ui/nowhere.png", {0.9f, 0.1f, 0.1f, 1});
  Picture pic = drawAndLoad();
  ASSERT_FALSE(pic.rgba.empty());
  EXPECT_TRUE(near(pic.at(160, 90), {0.9f, 0.1f, 0.1f, 1}));
  drawAndLoad();
  EXPECT_EQ(log.countContaining("ui/nowhere.png"), 1u);
}

TEST_F(GlPictureTest, TheFrameStaysOpaqueUnderASeeThroughPanel) {
  auto& o = world->createObject("Shade", canvas);
  o.addComponent<engine::RectTransform>().sizeDelta = {1920, 1080};
  o.addComponent<engine::Image>().color = {0, 0, 0, 0.5f};
  Picture pic = drawAndLoad();
  ASSERT_FALSE(pic.rgba.empty());
  EXPECT_FLOAT_EQ(pic.at(160, 90).a, 1.0f);
  EXPECT_TRUE(near(pic.at(160, 90), {0.1f, 0.2f, 0.4f, 1}, 0.05f));
}

TEST(ImageFile, ReadsAPngAndRefusesWhatIsNotOne) {
  auto dir =
      std::filesystem::temp_directory_path() / ("rigway_image_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  std::string error;
  ASSERT_TRUE(engine::writePng(dir / "two.png", 2, 1, {255, 0, 0, 255, 0, 0, 255, 128}, error));
  engine::ImagePixels pixels;
  ASSERT_TRUE(engine::readImageFile(dir / "two.png", pixels, error)) << error;
  EXPECT_EQ(pixels.width, 2);
  EXPECT_EQ(pixels.height, 1);
  EXPECT_EQ(pixels.rgba, (std::vector<uint8_t>{255, 0, 0, 255, 0, 0, 255, 128}));
  std::ofstream(dir / "bad.png") << "not a picture";
  EXPECT_FALSE(engine::readImageFile(dir / "bad.png", pixels, error));
  EXPECT_NE(error.find("not a PNG"), std::string::npos);
  EXPECT_FALSE(engine::readImageFile(dir / "none.png", pixels, error));
  EXPECT_NE(error.find("cannot read"), std::string::npos);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace render_test
