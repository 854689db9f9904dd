// The showroom turntable in the shipped menu: a finger (or the mouse, touch 0) dragged sideways
// across the truck turns it, a drag beside it turns nothing, and the steady turn runs on game
// time.
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "game/garage/car_rotation.h"
#include "game/garage/garage_controller.h"
#include "game/menu/menu_fixture.h"

namespace menu_test {
namespace {

class Turntable : public MenuTest {
 protected:
  void SetUp() override {
    launchMenu();
    truck = garage().Cars[0].get();
    turner = truck->getComponent<game::CarRotation>();
    ASSERT_NE(turner, nullptr);
  }
  engine::Input& input() { return *world().service<engine::Input>(); }
  // Where the middle of the truck's cab lies on the screen.
  engine::Vec2 onTruck() {
    engine::Vec3 p = engine::Camera::main(world())->worldToScreenPoint(
        truck->transform().position() + engine::Vec3{0, 1.5f, 0}, input().screenSize());
    return {p.x, p.y};
  }
  // Touch 0 goes down at `from`, then moves `step` pixels a frame for `moves` frames.
  void drag(engine::Vec2 from, engine::Vec2 step, int moves) {
    frameWith([&] { input().touchDown(0, from); });
    for (int i = 1; i <= moves; ++i)
      frameWith([&] { input().touchMove(0, from + step * static_cast<float>(i)); });
    frameWith([&] { input().touchUp(0, from + step * static_cast<float>(moves)); });
  }
  float yaw() { return truck->transform().localEulerAngles().y; }

  engine::GameObject* truck = nullptr;
  game::CarRotation* turner = nullptr;
};

TEST_F(Turntable, ASidewaysDragAcrossTheTruckTurnsItAboutTheDownwardAxis) {
  float before = yaw();
  // Six pixels a frame at 10 degrees per pixel per second and 60 frames a second: 1 degree a
  // frame, the other way round from the finger.
  drag(onTruck(), {6, 0}, 10);
  EXPECT_NEAR(yaw(), before - 10, 1e-2);
  drag(onTruck(), {-6, 0}, 4);
  EXPECT_NEAR(yaw(), before - 6, 1e-2);
}

TEST_F(Turntable, ADragBesideTheTruckOrAtRestTurnsNothing) {
  float before = yaw();
  drag({40, 40}, {6, 0}, 10);
  EXPECT_NEAR(yaw(), before, 1e-4);
  drag(onTruck(), {0, 0}, 10);  // a finger resting on the truck
  EXPECT_NEAR(yaw(), before, 1e-4);
}

TEST_F(Turntable, OnlyTheFirstTouchCounts) {
  float before = yaw();
  engine::Vec2 on = onTruck();
  frameWith([&] {
    input().touchDown(0, {40, 40});
    input().touchDown(1, on);
  });
  for (int i = 1; i <= 5; ++i)
    frameWith([&] {
      input().touchMove(0, engine::Vec2{40, 40} + engine::Vec2{6.0f * i, 0});
      input().touchMove(1, on + engine::Vec2{6.0f * i, 0});
    });
  EXPECT_NEAR(yaw(), before, 1e-4);
}

TEST_F(Turntable, TheSteadyTurnRunsOnGameTime) {
  turner->rotationSpeed = {0, 12, 0};
  float before = yaw();
  runFor(0.5);
  EXPECT_NEAR(yaw(), before + 6, 0.05);
  world().setTimeScale(0);
  float frozen = yaw();
  drag(onTruck(), {6, 0}, 10);
  EXPECT_NEAR(yaw(), frozen, 1e-4);
}

}  // namespace
}  // namespace menu_test
