// A hidden window with the GL renderer and a world holding a camera and a light: the tests add
// shapes, draw one frame and read the saved PNG back.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/gl_renderer.h"
#include "engine/render/mesh_renderer.h"

namespace render_test {

struct Picture {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;
  engine::Color at(int x, int y) const;
};

class GlSceneTest : public ::testing::Test {
 protected:
  static constexpr int kWidth = 320, kHeight = 180;

  void SetUp() override;
  void TearDown() override;

  engine::GameObject& addShape(const std::string& shape, engine::Vec3 position, engine::Color color,
                               engine::Vec3 scale = {1, 1, 1});
  // Steps one frame through the renderer and returns the screenshot, read back from disk.
  Picture drawAndLoad();

  engine::Log log;
  std::unique_ptr<engine::World> world;
  std::unique_ptr<engine::Window> window;
  std::unique_ptr<engine::GlRenderer> renderer;
  engine::Camera* camera = nullptr;
  std::filesystem::path dir;
};

// Channels within `tolerance` of each other, alpha ignored.
bool near(engine::Color a, engine::Color b, float tolerance = 0.12f);

}  // namespace render_test
