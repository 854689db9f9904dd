// Every model the game ships, drawn on its own under the sun: it loads, it stands on the ground
// where its bounds say, and it shows its own colours rather than a hole in the picture. With
// RIGWAY_GALLERY_DIR set, the pictures are kept there for a person to look at.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/data/asset_dir.h"
#include "engine/render/gltf_loader.h"
#include "engine/render/light.h"
#include "engine/render/sky.h"
#include "gl_scene_fixture.h"

namespace {

namespace fs = std::filesystem;
using render_test::Picture;

std::vector<std::string> shippedModels() {
  std::vector<std::string> out;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(engine::defaultAssetDir() / "models", ec))
    if (e.path().extension() == ".glb") out.push_back(e.path().stem().string());
  std::sort(out.begin(), out.end());
  return out;
}

class GlModelTest : public render_test::GlSceneTest,
                    public ::testing::WithParamInterface<std::string> {
 protected:
  static constexpr int kShotW = 640, kShotH = 360;
};

TEST_P(GlModelTest, ShippedModelDrawsUnderTheSun) {
  std::string asset = "models/" + GetParam() + ".glb";
  std::string error;
  auto data = engine::GltfLoader::load(engine::defaultAssetDir() / asset, asset, error);
  ASSERT_TRUE(data) << error;
  engine::Vec3 lo = data->boundsMin, hi = data->boundsMax;
  engine::Vec3 size = hi - lo, mid = (lo + hi) * 0.5f;
  float reach = std::max({size.x, size.y, size.z});
  ASSERT_GT(reach, 0.1f);

  renderer->setDrawableSize(kShotW, kShotH);
  world->find("Sun")->transform().setEulerAngles({50, 35, 0});
  world->find("Sun")->addComponent<engine::Sky>();
  auto& light = *world->find("Sun")->getComponent<engine::Light>();
  light.ambient = {0.4f, 0.4f, 0.45f, 1};
  light.shadowDistance = reach * 4;
  addShape("plane", {mid.x, lo.y, mid.z}, {0.45f, 0.5f, 0.4f, 1}, {reach * 6, 1, reach * 6});
  auto& model = world->createObject("Model");
  auto& mr = model.addComponent<engine::MeshRenderer>();
  mr.model = asset;
  mr.color = {1, 1, 1, 1};
  // A three-quarter view from the front left, the whole model in the frame.
  engine::Vec3 eye = mid + engine::Vec3{-0.9f, 0.6f, 1.1f}.normalized() * (reach * 1.5f);
  camera->transform().setPosition(eye);
  camera->transform().lookAt(mid);
  camera->fieldOfView = 45;

  Picture pic = drawAndLoad();
  ASSERT_EQ(pic.width, kShotW);
  if (const char* keep = std::getenv("RIGWAY_GALLERY_DIR"))
    fs::copy_file(dir / "shot.png", fs::path(keep) / (GetParam() + ".png"),
                  fs::copy_options::overwrite_existing);
  int sky = 0, model_px = 0;
  for (int y = 0; y < pic.height; y += 2)
    for (int x = 0; x < pic.width; x += 2) {
      engine::Color c = pic.at(x, y);
      bool ground = c.g > c.r * 1.02f && c.g > c.b * 1.02f && c.r < 0.6f;
      bool skyish = c.b > c.r + 0.05f && c.b > c.g - 0.05f && y < pic.height / 2;
      sky += skyish ? 1 : 0;
      model_px += (!ground && !skyish) ? 1 : 0;
    }
  EXPECT_GT(model_px, pic.width * pic.height / 4 / 20) << "the model covers almost nothing";
  EXPECT_GT(sky, 50) << "no sky behind the model";
}

INSTANTIATE_TEST_SUITE_P(Models, GlModelTest, ::testing::ValuesIn(shippedModels()),
                         [](const auto& info) { return info.param; });

}  // namespace
