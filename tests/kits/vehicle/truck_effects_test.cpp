// What a truck throws up and leaves behind, watched through a driven truck: dust on loose ground
// only, a splash with its sound when it meets water, sparks from a hard knock, skid marks and a
// squeal while the tyres slide; and the engine note climbing through the gears.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/track_marks.h"
#include "kits/vehicle/engine_revs.h"
#include "kits/vehicle/ground_surface.h"
#include "kits/vehicle/truck_effects.h"
#include "kits/vehicle/truck_fixture.h"

namespace {

using engine::ParticleEmitter;

// Tests put the effects on a truck with rigged() and then drive it. They judge the outcome by the
// particles, marks and sounds that are left, so what has been emitted must still be there when it
// is checked.
class TruckEffectsTest : public vehicle_test::TruckFixture {
 protected:
  // Gives the truck its effects with an emitter, marks or sound for each slot. Call it before the
  // first run, so that the effects watch the truck from the start.
  kits::TruckEffects& rigged(kits::TruckController& t) {
    auto& fx = t.gameObject().addComponent<kits::TruckEffects>();
    auto emitter = [&](const char* name) {
      return &t.gameObject().createChild(name).addComponent<ParticleEmitter>();
    };
    fx.dust = emitter("Dust");
    fx.splash = emitter("Splash");
    fx.sparks = emitter("Sparks");
    for (auto* e : {fx.dust.get(), fx.splash.get(), fx.sparks.get()}) {
      e->lifetime = 20;  // nothing dies during a test
      e->maxParticles = 500;
    }
    fx.skidMarks = &t.gameObject().createChild("Marks").addComponent<engine::TrackMarks>();
    fx.tyreSound = &sound(t.gameObject(), "Tyres");
    fx.splashSound = &sound(t.gameObject(), "SplashSound");
    return fx;
  }
  // Adds the component to the fixture's ground, so call it once per test; to change the kind
  // later, edit the component that is already there.
  void groundOf(const char* kind) {
    auto* ground = world.find("Ground");
    ground->addComponent<kits::GroundSurface>().kind = kind;
  }
};

struct DustCase {
  const char* kind;
  bool dusty;
};

class DustTest : public TruckEffectsTest, public ::testing::WithParamInterface<DustCase> {};

TEST_P(DustTest, RisesBehindTheWheelsOnLooseGroundOnly) {
  // A case with an empty kind adds no GroundSurface at all, which covers ground that nobody has
  // described.
  if (*GetParam().kind) groundOf(GetParam().kind);
  auto& t = truck();
  auto& fx = rigged(t);
  run(1);
  EXPECT_TRUE(fx.dust->particles().empty()) << "standing still raises nothing";
  t.setInput(1, 0, 0, false);
  run(3);
  EXPECT_EQ(fx.groundKind(), GetParam().kind);
  // Compared both ways: dusty ground must raise dust and the other kinds must raise none. The
  // assert also guards the call to back() below, which needs a particle.
  ASSERT_EQ(!fx.dust->particles().empty(), GetParam().dusty);
  if (GetParam().dusty) {
    EXPECT_LT(fx.dust->particles().back().position.y, 1.0f) << "from the wheels, on the ground";
  }
}

INSTANTIATE_TEST_SUITE_P(Grounds, DustTest,
                         ::testing::Values(DustCase{"dirt", true}, DustCase{"sand", true},
                                           DustCase{"grass", true}, DustCase{"asphalt", false},
                                           DustCase{"concrete", false}, DustCase{"", false}),
                         [](const auto& info) {
                           // Test names may not be empty, so the case without a kind needs a word
                           // of its own.
                           return std::string(*info.param.kind ? info.param.kind : "unknown");
                         });

// The ground is looked up ten times a second: a change under the truck shows within a tenth of
// a second, and still does after game time has been set back, as a replay's start does.
TEST_F(TruckEffectsTest, SeesANewGroundWithinATenthOfASecond) {
  groundOf("asphalt");
  auto& t = truck();
  auto& fx = rigged(t);
  run(0.5);
  EXPECT_EQ(fx.groundKind(), "asphalt");
  world.find("Ground")->getComponent<kits::GroundSurface>()->kind = "sand";
  // Slightly more than the tenth of a second between lookups, so one falls within the run wherever
  // the last one was.
  run(0.12);
  EXPECT_EQ(fx.groundKind(), "sand");
  // About 0.62 seconds have passed by now. A next lookup kept as a time near 0.7 would not be
  // reached within 0.12 seconds of zero, and the old kind would stay.
  world.rebaseTime(0);
  world.find("Ground")->getComponent<kits::GroundSurface>()->kind = "dirt";
  run(0.12);
  EXPECT_EQ(fx.groundKind(), "dirt");
}

TEST_F(TruckEffectsTest, MeetingWaterSplashesOnceWithItsSound) {
  auto& water = world.createObject("Water");
  water.setTag("water");
  water.transform().setPosition({0, 1.5f, 25});
  // The box is 2 deep around z = 25, so its near face is at 24, where the splash is expected.
  water.addComponent<engine::BoxCollider>().size = {20, 3, 2};
  auto& t = truck();
  auto& fx = rigged(t);
  run(1);
  t.setInput(1, 0, 0, false);
  run(5);
  ASSERT_FALSE(fx.splash->particles().empty()) << "no splash";
  EXPECT_TRUE(fx.splashSound->isPlaying());
  std::size_t burst = fx.splash->particles().size();
  // The bounds tell one burst from repeated ones: at least 100 particles, but fewer than 2 * 500 =
  // 1000. As none die during the run, splashing on every frame of contact would pile up.
  EXPECT_GE(burst, 100u);
  EXPECT_LT(burst, 2 * static_cast<std::size_t>(fx.splash->maxParticles));
  EXPECT_NEAR(fx.splash->particles().front().position.z, 24, 1.5) << "where the truck met it";
  EXPECT_TRUE(fx.sparks->particles().empty()) << "water throws no sparks";
}

TEST_F(TruckEffectsTest, AHardKnockThrowsSparksAndASoftOneNone) {
  auto& wall = world.createObject("Wall");
  wall.transform().setPosition({0, 1.5f, 30});
  // The wall is 1 deep around z = 30, so the truck meets it at 29.5, where the sparks should be.
  wall.addComponent<engine::BoxCollider>().size = {20, 3, 1};
  auto& t = truck();
  auto& fx = rigged(t);
  run(1);
  t.setInput(1, 0, 0, false);
  run(6);
  EXPECT_LT(t.transform().position().z, 30.0f);
  ASSERT_FALSE(fx.sparks->particles().empty()) << "no sparks from the crash";
  EXPECT_NEAR(fx.sparks->particles().front().position.z, 29.5, 1.0);

  // The crash's sparks would outlive the test, so they are removed before the soft knock is tried.
  fx.sparks->clear();
  t.setInput(0, 0, 1, false);
  run(2);
  // After two seconds of braking, a light throttle presses the truck against the wall at low speed
  // only.
  t.setInput(0.15f, 0, 0, false);
  run(2);
  EXPECT_TRUE(fx.sparks->particles().empty()) << "nudging the wall is no crash";
}

TEST_F(TruckEffectsTest, SlidingTyresLeaveMarksAndSquealUntilTheyGrip) {
  auto& t = truck();
  auto& fx = rigged(t);
  for (int i = 0; i < 4; ++i)
    t.wheelObjects.emplace_back(&t.gameObject().createChild("Wheel" + std::to_string(i)));
  run(1);
  EXPECT_FALSE(fx.sliding());
  auto* body = t.gameObject().getComponent<engine::Rigidbody>();
  // The truck faces along Z, so 9 across against 2 ahead is a slide of about 77 degrees from its
  // heading.
  body->setVelocity({9, 0, 2});  // thrown sideways
  run(0.3);
  EXPECT_TRUE(fx.sliding());
  EXPECT_GT(fx.skidMarks->segmentCount(), 2u);
  EXPECT_TRUE(fx.tyreSound->isPlaying());
  EXPECT_GT(fx.tyreSound->volume, 0.3f);
  run(4);
  EXPECT_FALSE(fx.sliding()) << "it has come to rest";
  EXPECT_FALSE(fx.tyreSound->isPlaying());
  // Marks already laid stay, so the test compares the count over another second instead of
  // expecting none.
  std::size_t laid = fx.skidMarks->segmentCount();
  run(1);
  EXPECT_EQ(fx.skidMarks->segmentCount(), laid) << "no marks once the tyres grip";
}

// Feeds EngineRevs a made-up speed in metres per second, without a world or a truck, so that gears
// and revs depend on nothing but the update calls.
TEST(EngineRevsTest, ClimbsThroughTheGearsAndDropsAtEachShift) {
  kits::EngineRevs revs;
  EXPECT_FLOAT_EQ(revs.rpm(), kits::EngineRevs::kIdleRpm);
  EXPECT_FLOAT_EQ(revs.pitch(), 1.0f);
  float lastRpm = revs.rpm();
  int shifts = 0, lastGear = 1;
  // Accelerating steadily from rest to 90 km/h over 15 s.
  for (int i = 1; i <= 900; ++i) {
    revs.update(25.0f * i / 900, 1, 1.0f / 60);
    if (revs.gear() != lastGear) {
      EXPECT_EQ(revs.gear(), lastGear + 1) << "one gear at a time";
      ++shifts;
      lastGear = revs.gear();
      // The speed is the same as in the update before, so a fall in the revs can only come from
      // the new gear and not from slowing down.
      revs.update(25.0f * i / 900, 1, 1.0f / 60);
      EXPECT_LT(revs.rpm(), lastRpm) << "the revs fall at the shift into gear " << lastGear;
    }
    // The revs may run past the shift point by up to 200 before the change takes hold.
    EXPECT_LE(revs.rpm(), kits::EngineRevs::kShiftRpm + 200);
    lastRpm = revs.rpm();
  }
  // Starting in first, four shifts up mean that at least fifth gear was reached.
  EXPECT_GE(shifts, 4);
  EXPECT_GT(revs.pitch(), 1.5f);
  // Slowing down it shifts back down, a little later than it went up.
  int top = revs.gear();
  // Ten seconds of slowing down. The last speed is 25 * (1 - 599 / 600), about 0.04, not quite
  // zero, so the revs need only be close to idle.
  for (int i = 0; i < 600; ++i)
    revs.update(25.0f * (1 - i / 600.0f), 0, 1.0f / 60);
  EXPECT_EQ(revs.gear(), 1);
  EXPECT_LT(revs.gear(), top);
  EXPECT_NEAR(revs.rpm(), kits::EngineRevs::kIdleRpm, 150);
}

}  // namespace
