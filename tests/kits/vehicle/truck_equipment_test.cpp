/*
 * Checks what a truck's controller does with parts attached to it: lamp objects, an engine sound,
 * wheel models and a crash sound. A test builds the truck, hands pointers to child objects or
 * sounds to the controller's public fields, then steps the world and reads the result back from
 * those same parts. The parts are attached before the first run(), so the controller already has
 * them when stepping starts.
 */
#include <gtest/gtest.h>

#include "kits/vehicle/truck_fixture.h"

namespace {

class TruckEquipment : public vehicle_test::TruckFixture {
 protected:
  kits::TruckController& litTruck() {
    auto& t = truck();
    for (const char* name : {"LowLeft", "LowRight"})
      t.lowBeamLights.emplace_back(&t.gameObject().createChild(name));
    t.highBeamLights.emplace_back(&t.gameObject().createChild("High"));
    return t;
  }
  // The lookup has to reach inactive objects, because a lamp that is off is itself inactive. The
  // result is dereferenced unchecked, so the name must exist.
  bool shown(const char* name) { return world.findIncludingInactive(name)->activeSelf(); }
};

TEST_F(TruckEquipment, HeadlightsStartOffAndShowTheirObjectsWhenOn) {
  auto& t = litTruck();
  // Nothing in the test hides the lamps, so the controller must have done so by the end of these
  // six steps.
  run(0.1);
  EXPECT_FALSE(shown("LowLeft"));
  EXPECT_FALSE(shown("High"));

  // No step runs between the setters and the checks, so switching must take effect within the
  // call.
  t.setLowBeam(true);
  EXPECT_TRUE(t.lowBeamOn());
  EXPECT_TRUE(shown("LowLeft"));
  EXPECT_TRUE(shown("LowRight"));
  EXPECT_FALSE(shown("High"));

  t.setHighBeam(true);
  t.setLowBeam(false);
  EXPECT_TRUE(t.highBeamOn());
  EXPECT_TRUE(shown("High"));
  EXPECT_FALSE(shown("LowLeft"));
}

TEST_F(TruckEquipment, TheEngineSoundRunsWithTheEngineAtItsVolume) {
  auto& t = truck();
  auto& engineSound = sound(t.gameObject(), "Engine");
  t.engineSound = &engineSound;
  t.maxEngineSoundVolume = 1.5f;
  run(0.5);
  EXPECT_TRUE(engineSound.isPlaying());
  EXPECT_GT(engineSound.volume, 0.0f);
  EXPECT_LE(engineSound.volume, 0.5f) << "half the normal level at most";

  t.maxEngineSoundVolume = 0;
  run(0.1);
  EXPECT_EQ(engineSound.volume, 0.0f);

  t.stopEngine();
  run(0.5);
  EXPECT_FALSE(engineSound.isPlaying());
}

TEST_F(TruckEquipment, TheWheelModelsSpinAndSteer) {
  auto& t = truck();
  for (int i = 0; i < 4; ++i)
    t.wheelObjects.emplace_back(&t.gameObject().createChild("Wheel" + std::to_string(i)));
  run(1);
  t.setInput(1, 1, 0, false);
  run(1);
  // Models 0 and 2 stand for the front and rear axle, so the order in which wheelObjects is filled
  // matters.
  auto front = t.wheelObjects[0]->transform().localRotation();
  auto rear = t.wheelObjects[2]->transform().localRotation();
  EXPECT_GT(engine::angleBetween(rear, engine::Quat{}), 1.0f) << "the rear wheel turned over";
  // Turning right swings the axle's outer end back.
  EXPECT_LT((front * engine::Vec3::right()).z, -0.05f) << "the front wheel steers right";
  // Rolling turns a wheel about its own right axis and leaves that vector alone, so z shows
  // steering only. A steer angle a gives z = -sin(a), so the front limit of -0.05 needs about 3
  // degrees.
  EXPECT_NEAR((rear * engine::Vec3::right()).z, 0.0f, 1e-3f) << "the rear wheels do not steer";
}

// Whether a crash into a wall sounds, by the package's crash volume setting.
struct CrashCase {
  float maxCrashSoundVolume;
  bool heard;
  float volume;
};

class CrashSound : public vehicle_test::TruckFixture,
                   public ::testing::WithParamInterface<CrashCase> {};

TEST_P(CrashSound, FollowsTheCrashVolumeSetting) {
  kits::vehicleSettings(world).maxCrashSoundVolume = GetParam().maxCrashSoundVolume;
  auto& wall = world.createObject("Wall");
  // Half the height of 3 puts the wall's foot on the ground at y = 0. Its near face is at z =
  // 29.5, and the cab's nose starts at 2.6.
  wall.transform().setPosition({0, 1.5f, 30});
  wall.addComponent<engine::BoxCollider>().size = {20, 3, 1};
  auto& t = truck();
  auto& crash = sound(t.gameObject(), "Crash");
  t.crashSound = &crash;
  run(1);
  EXPECT_FALSE(crash.isPlaying()) << "settling on the wheels is no crash";
  t.setInput(1, 0, 0, false);
  run(6);
  EXPECT_LT(t.transform().position().z, 30.0f) << "the wall stopped it";
  EXPECT_EQ(crash.isPlaying(), GetParam().heard);
  if (GetParam().heard) {
    EXPECT_FLOAT_EQ(crash.volume, GetParam().volume);
  }
}

// Volume follows the setting in proportion here: 4 gives 1.0 and 2 gives 0.5. At 0 the sound must
// not play, and the case's volume is not compared.
INSTANTIATE_TEST_SUITE_P(Volumes, CrashSound,
                         ::testing::Values(CrashCase{4, true, 1.0f}, CrashCase{2, true, 0.5f},
                                           CrashCase{0, false, 0}));

}  // namespace
