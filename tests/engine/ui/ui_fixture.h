// A world with an Input, a UiSystem and one canvas on a 1920 x 1080 screen, so canvas units and
// pixels differ only in where the origin is and which way y points. ClickSpy records what the
// widgets call on it.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/data/type_builder.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace ui_test {

class ClickSpy : public engine::Component {
  RIGWAY_COMPONENT(ClickSpy)
 public:
  static void describe(engine::TypeBuilder<ClickSpy>& t);
  static engine::Live<ClickSpy> Instance;  // published only by the tests that want one

  void Hit() { ++hits; }
  void HitInt(int n) { ints.push_back(n); }
  void HitName(const std::string& s) { names.push_back(s); }
  void HitFloat(float f) { floats.push_back(f); }
  void Explode() { throw std::runtime_error("spy exploded"); }

  int hits = 0;
  std::vector<int> ints;
  std::vector<std::string> names;
  std::vector<float> floats;
};

class UiFixture : public ::testing::Test {
 protected:
  UiFixture();

  // A widget object under `parent` (the canvas by default) centred at `center`, in canvas units.
  engine::GameObject& widget(const std::string& name, engine::Vec2 center, engine::Vec2 size,
                             engine::GameObject* parent = nullptr);
  engine::Button& button(const std::string& name, engine::Vec2 center, const std::string& method,
                         const std::string& argument = {});
  engine::Image& blocker(const std::string& name, engine::Vec2 center, engine::Vec2 size);

  engine::Vec2 screenPoint(engine::Vec2 canvasPoint) const;
  // One frame: the input's per-frame state is cleared, `feed` adds events, the world steps.
  template <class F>
  void frame(F&& feed) {
    input->beginFrame();
    feed();
    world.step(1.0 / 60);
  }
  void frame() {
    frame([] {});
  }
  // Finger down in one frame, up in the next, at a canvas point.
  void tap(engine::Vec2 canvasPoint, int finger = 0);

  engine::Log log;
  engine::World world{log};
  engine::Input* input = nullptr;
  engine::UiSystem* ui = nullptr;
  engine::GameObject* canvasObject = nullptr;
  engine::Canvas* canvas = nullptr;
  ClickSpy* spy = nullptr;
};

}  // namespace ui_test
