/*
 * Builds a small GL world for each test and turns a drawn frame into pixels that can be checked.
 * SetUp opens a hidden window, creates the renderer on it and then fills a world with a camera and
 * a sun; a machine without a display or window skips the test. Tests add shapes to that world and
 * call drawAndLoad, which steps, draws, saves a PNG in the test's own directory and decodes it
 * into a Picture. TearDown runs after a skip too, so it copes with a half-built fixture.
 */
#include "gl_scene_fixture.h"

#include <cmath>
#include <cstdlib>

#include "display_fixture.h"
#include "engine/core/game_object.h"
#include "engine/render/image_file.h"
#include "engine/render/light.h"

namespace render_test {

// Rows are packed at four bytes a pixel: in a 320 wide picture (160, 90) starts at byte (90 * 320
// + 160) * 4 = 115840. Nothing checks the range, so callers must first make sure that the picture
// is not empty.
engine::Color Picture::at(int x, int y) const {
  const uint8_t* p = rgba.data() + (static_cast<std::size_t>(y) * width + x) * 4;
  return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

bool near(engine::Color a, engine::Color b, float tolerance) {
  return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance &&
         std::fabs(a.b - b.b) <= tolerance;
}

void GlSceneTest::SetUp() {
  std::string why;
  if (!TestDisplay::ensure(why)) GTEST_SKIP() << "no display for GL tests: " << why;
  engine::WindowOptions options;
  options.width = kWidth;
  options.height = kHeight;
  options.hidden = true;
  options.vsync = false;
  window = engine::Window::open(options, why);
  if (!window) GTEST_SKIP() << "no GL window: " << why;
  renderer = engine::GlRenderer::create(log, why);
  // Once a window exists, a renderer that cannot be created is a failure, not a reason to skip.
  ASSERT_TRUE(renderer) << why;
  renderer->setDrawableSize(kWidth, kHeight);
  renderer->setPresent(false);

  log.setStderr(false);
  world = std::make_unique<engine::World>(log);
  world->newEmptyScene();
  auto& cam = world->createObject("Camera");
  cam.transform().setPosition({0, 0, -5});
  camera = &cam.addComponent<engine::Camera>();
  camera->clearColor = {0.2f, 0.4f, 0.8f, 1};
  // Light from straight behind the camera, so faces turned to it show their own colour.
  auto& sun = world->createObject("Sun");
  auto& light = sun.addComponent<engine::Light>();
  light.color = {1, 1, 1, 1};
  light.ambient = {0, 0, 0, 1};

  // The process id and test name keep test processes that run side by side from overwriting each
  // other's shots.
  dir = std::filesystem::temp_directory_path() /
        ("rigway_render_" + std::to_string(::getpid()) + "_" +
         ::testing::UnitTest::GetInstance()->current_test_info()->name());
}

void GlSceneTest::TearDown() {
  // The renderer goes before the window, because releasing GL objects needs the window's context.
  world.reset();
  renderer.reset();
  window.reset();
  std::error_code ec;
  if (!dir.empty()) std::filesystem::remove_all(dir, ec);
}

engine::GameObject& GlSceneTest::addShape(const std::string& shape, engine::Vec3 position,
                                          engine::Color color, engine::Vec3 scale) {
  auto& o = world->createObject(shape);
  o.transform().setPosition(position);
  o.transform().setLocalScale(scale);
  auto& mr = o.addComponent<engine::MeshRenderer>();
  mr.shape = shape;
  mr.color = color;
  return o;
}

Picture GlSceneTest::drawAndLoad() {
  // Every call moves the world on by a sixtieth of a second, so two pictures in one test are never
  // of the same instant.
  world->step(1.0 / 60);
  renderer->beginFrame();
  renderer->drawScene(*world);
  renderer->drawUi(*world);
  renderer->endFrame();
  std::string error;
  auto file = dir / "shot.png";
  // ASSERT_TRUE cannot be used in a function that returns a value, so a failed screenshot is
  // recorded here and the read below then returns an empty picture.
  EXPECT_TRUE(renderer->screenshot(file, error)) << error;
  // For a person to look at: RIGWAY_GALLERY_DIR keeps each test's last picture.
  if (const char* keep = std::getenv("RIGWAY_GALLERY_DIR")) {
    std::error_code ec;
    std::filesystem::copy_file(
        file,
        std::filesystem::path(keep) /
            (std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + ".png"),
        std::filesystem::copy_options::overwrite_existing, ec);
  }
  Picture pic;
  engine::ImagePixels pixels;
  if (!engine::readImageFile(file, pixels, error)) {
    ADD_FAILURE() << "cannot read back " << file << ": " << error;
    return pic;
  }
  pic.width = pixels.width;
  pic.height = pixels.height;
  pic.rgba = std::move(pixels.rgba);
  return pic;
}

}  // namespace render_test
