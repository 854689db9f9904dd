// The driving HUD's speedometer reads the truck the player drives now: figures in km/h, and a
// needle that sweeps the dial's scale from its left end to its right and eases to the speed.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/text.h"
#include "game/hud/speedometer.h"
#include "game/support/game_fixture.h"

namespace {

class SpeedometerTest : public game_test::GameTest {
 protected:
  game::Speedometer& dial() {
    auto& o = world->createObject("Speedometer", &obj("HUD"));
    auto& s = o.addComponent<game::Speedometer>();
    s.needle = &world->createObject("Needle", &o);
    s.speedText = &world->createObject("Speed", &o).addComponent<engine::Text>();
    return s;
  }
  // Right of straight up, in degrees, as seen on screen.
  float needleTurn(const game::Speedometer& s) {
    engine::Vec3 up = s.needle->transform().localRotation() * engine::Vec3::up();
    return std::atan2(up.x, up.y) * engine::kRadToDeg;
  }
};

TEST_F(SpeedometerTest, ShowsTheDrivenTrucksSpeedInKmhAndSweepsItsNeedle) {
  startLevel("Mode1", 0);
  letTrucksMove();
  frames(2);
  auto& s = dial();
  frames(2);
  EXPECT_EQ(s.speedText->text(), "0");
  EXPECT_NEAR(needleTurn(s), -135, 0.5) << "at rest the needle lies at the scale's left end";
  auto& body = component<engine::Rigidbody>(truck());
  for (int i = 0; i < 90; ++i) {
    body.setVelocity(truck().transform().forward() * 17.5f);  // 63 km/h
    frames(1);
  }
  EXPECT_EQ(s.speedText->text(), "63");
  EXPECT_NEAR(needleTurn(s), s.needleAngle(63), 0.5);
  EXPECT_NEAR(s.needleAngle(70), 0, 1e-4) << "half the scale is straight up";
  EXPECT_NEAR(s.needleAngle(300), 135, 1e-4) << "beyond the scale it stays at its end";
}

}  // namespace
