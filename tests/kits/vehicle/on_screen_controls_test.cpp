// The on-screen driving controls through the widget toolkit and Input: the scheme picks which
// controls show, a drag turns the wheel, held buttons drive, tilt steers, and what is covered or
// hidden holds nothing.
#include <gtest/gtest.h>

#include "kits/vehicle/controls_fixture.h"
#include "kits/vehicle/drive_controls.h"

namespace {

using engine::Vec2;
using kits::ControlScheme;

// Each touch helper spends one whole frame, so successive calls are seen as separate steps of a
// drag. A finger keeps its number from touch down to touch up, and a finger that is not mentioned
// in a frame stays where it was.
class OnScreenControlsTest : public vehicle_test::ControlsFixture {
 protected:
  void holdAt(int finger, Vec2 canvasPoint) {
    frame([&] { input->touchDown(finger, screenPoint(canvasPoint)); });
  }
  void moveTo(int finger, Vec2 canvasPoint) {
    frame([&] { input->touchMove(finger, screenPoint(canvasPoint)); });
  }
  void lift(int finger, Vec2 canvasPoint) {
    frame([&] { input->touchUp(finger, screenPoint(canvasPoint)); });
  }
  // Asks for activity in the hierarchy, so a group also counts as hidden when a parent of it is
  // inactive.
  bool shown(const engine::Live<engine::GameObject>& g) { return g->activeInHierarchy(); }
};

// A scheme and which of the four groups it should show; the flags are compared both ways, so a
// group left showing by mistake fails as well.
struct SchemeCase {
  const char* label;
  ControlScheme scheme;
  bool wheel, tilt, buttons, pedals;
};

class SchemeShows : public OnScreenControlsTest,
                    public ::testing::WithParamInterface<SchemeCase> {};

TEST_P(SchemeShows, OnlyTheControlsOfTheChosenScheme) {
  const SchemeCase& c = GetParam();
  useScheme(c.scheme);
  EXPECT_EQ(shown(controls->steeringWheelGroup), c.wheel) << c.label;
  EXPECT_EQ(shown(controls->tiltGroup), c.tilt) << c.label;
  EXPECT_EQ(shown(controls->touchButtonsGroup), c.buttons) << c.label;
  EXPECT_EQ(shown(controls->pedalsGroup), c.pedals) << c.label;
}

// The pedals go with the wheel and with tilt, which only steer. The touch buttons bring their own
// gas and brake, so the pedals are hidden there.
INSTANTIATE_TEST_SUITE_P(
    Schemes, SchemeShows,
    ::testing::Values(SchemeCase{"Wheel", ControlScheme::SteeringWheel, true, false, false, true},
                      SchemeCase{"Tilt", ControlScheme::GyroTilt, false, true, false, true},
                      SchemeCase{"Buttons", ControlScheme::TouchButtons, false, false, true,
                                 false}));

TEST_F(OnScreenControlsTest, TheSchemeCanChangeWhileTheControlsShow) {
  useScheme(ControlScheme::SteeringWheel);
  ASSERT_TRUE(shown(controls->steeringWheelGroup));
  useScheme(ControlScheme::TouchButtons);
  EXPECT_FALSE(shown(controls->steeringWheelGroup));
  EXPECT_TRUE(shown(controls->touchButtonsGroup));
}

TEST_F(OnScreenControlsTest, DraggingRoundTheRimTurnsTheWheel) {
  useScheme(ControlScheme::SteeringWheel);
  // The top of the rim: 120 units from the centre, inside the wheel's half size of 150. Grabbing
  // alone must not turn it, whatever the angle of the finger.
  holdAt(1, kWheelAt + Vec2{0, 120});
  EXPECT_FLOAT_EQ(held().steer, 0);
  // From the top to the right-hand side is 90 degrees clockwise, and 90 of the 180 degrees to full
  // lock gives a steer of 0.5.
  moveTo(1, kWheelAt + Vec2{120, 0});
  EXPECT_NEAR(wheel->wheelAngle(), 90, 0.01);
  EXPECT_NEAR(held().steer, 0.5f, 1e-4) << "a quarter turn of a half-turn lock";
  EXPECT_GT(wheel->marker->anchoredPosition().x, 100) << "the rim marker went round to the right";
  // The picture turns clockwise with it: its right-hand side now points down the screen.
  EXPECT_NEAR((wheel->wheelImage->transform().localRotation() * engine::Vec3::right()).y, -1, 1e-3);
  // The half turn is made in two quarters, because a single jump to the opposite side could be
  // read as going either way round. The finger asks for 180 and then 270 degrees, and the wheel
  // stays at 180.
  moveTo(1, kWheelAt + Vec2{0, -120});
  moveTo(1, kWheelAt + Vec2{-120, 0});
  EXPECT_FLOAT_EQ(held().steer, 1) << "the wheel stops at full lock";
  // A quarter turn back from the stop gives 180 - 90 = 90. Had the overshoot been kept, 270 - 90
  // would leave the wheel at full lock.
  moveTo(1, kWheelAt + Vec2{0, -120});
  EXPECT_NEAR(wheel->wheelAngle(), 90, 0.01) << "turning back from the stop counts at once";
}

TEST_F(OnScreenControlsTest, ALetGoWheelSpringsBackToTheCentre) {
  useScheme(ControlScheme::SteeringWheel);
  holdAt(1, kWheelAt + Vec2{0, 120});
  // From the top to the left-hand side is a quarter turn anticlockwise, hence the negative steer.
  moveTo(1, kWheelAt + Vec2{-120, 0});
  EXPECT_NEAR(held().steer, -0.5f, 1e-4);
  lift(1, kWheelAt + Vec2{-120, 0});
  // The return has already begun in the very frame of the release, but it is not required to be
  // finished.
  EXPECT_GT(held().steer, -0.5f);
  // Thirty frames are half a second, the time allowed for the wheel to reach the centre exactly.
  for (int i = 0; i < 30; ++i)
    frame();
  EXPECT_FLOAT_EQ(held().steer, 0);
  EXPECT_FALSE(wheel->grabbed());
  EXPECT_NEAR(engine::angleBetween(wheel->wheelImage->transform().localRotation(), {}), 0, 0.01)
      << "the picture came back upright";
}

TEST_F(OnScreenControlsTest, ADragThatStartsOffTheWheelDoesNotTurnIt) {
  useScheme(ControlScheme::SteeringWheel);
  // The canvas centre is well clear of the wheel, whose right edge is at -540 + 150 = -390.
  holdAt(1, {0, 0});
  moveTo(1, kWheelAt + Vec2{0, 120});
  moveTo(1, kWheelAt + Vec2{120, 0});
  // The finger arrived on the wheel and grabbed it there; only the way round from there counts.
  EXPECT_NEAR(held().steer, 0.5f, 1e-4);
  // A second finger on an empty part of the screen must not take the wheel from the first.
  holdAt(2, {700, 300});
  EXPECT_TRUE(wheel->grabbed());
}

// One button and what holding it should give; the expected values are in the order steer,
// throttle, brake.
struct HoldCase {
  const char* label;
  ControlScheme scheme;
  Vec2 at;
  kits::MobileControls expected;
};

class HoldingAButton : public OnScreenControlsTest,
                       public ::testing::WithParamInterface<HoldCase> {};

TEST_P(HoldingAButton, HoldsItsControlUntilLetGo) {
  const HoldCase& c = GetParam();
  useScheme(c.scheme);
  holdAt(3, c.at);
  EXPECT_FLOAT_EQ(held().throttle, c.expected.throttle) << c.label;
  EXPECT_FLOAT_EQ(held().brake, c.expected.brake) << c.label;
  EXPECT_FLOAT_EQ(held().steer, c.expected.steer) << c.label;
  // A frame without any touch event: the hold has to last on its own, not only in the frame of the
  // press.
  frame();
  EXPECT_FLOAT_EQ(held().throttle, c.expected.throttle) << c.label << " still held";
  lift(3, c.at);
  EXPECT_FLOAT_EQ(held().throttle, 0) << c.label;
  EXPECT_FLOAT_EQ(held().brake, 0) << c.label;
  EXPECT_FLOAT_EQ(held().steer, 0) << c.label;
}

// The points repeat the fixture's button positions. Gas is pressed at the same point under two
// schemes, once as a pedal and once as a touch button, so both widgets are covered.
INSTANTIATE_TEST_SUITE_P(
    Buttons, HoldingAButton,
    ::testing::Values(HoldCase{"GasPedal", ControlScheme::SteeringWheel, {620, -390}, {0, 1, 0}},
                      HoldCase{"BrakePedal", ControlScheme::GyroTilt, {440, -400}, {0, 0, 1}},
                      HoldCase{"Left", ControlScheme::TouchButtons, {-620, -400}, {-1, 0, 0}},
                      HoldCase{"Right", ControlScheme::TouchButtons, {-380, -400}, {1, 0, 0}},
                      HoldCase{"Gas", ControlScheme::TouchButtons, {620, -390}, {0, 1, 0}}));

TEST_F(OnScreenControlsTest, TwoThumbsSteerAndDriveTogether) {
  useScheme(ControlScheme::TouchButtons);
  // Both fingers go down within one frame, so neither press may hide the other.
  frame([&] {
    input->touchDown(1, screenPoint(kRightAt));
    input->touchDown(2, screenPoint(kGasAt));
  });
  EXPECT_FLOAT_EQ(held().steer, 1);
  EXPECT_FLOAT_EQ(held().throttle, 1);
  // The right thumb is still down, so the steer is 1 - 1 = 0.
  holdAt(3, kLeftAt);
  EXPECT_FLOAT_EQ(held().steer, 0) << "left and right held together cancel out";
}

TEST_F(OnScreenControlsTest, SlidingOffAPedalLetsItGo) {
  useScheme(ControlScheme::SteeringWheel);
  holdAt(1, kGasAt);
  ASSERT_FLOAT_EQ(held().throttle, 1);
  // The pedal reaches 90 units above its centre, so 300 up is off it, although the finger never
  // left the screen.
  moveTo(1, kGasAt + Vec2{0, 300});
  EXPECT_FLOAT_EQ(held().throttle, 0);
}

TEST_F(OnScreenControlsTest, TheTruckReadsThePedalsBesideTheKeyboard) {
  useScheme(ControlScheme::SteeringWheel);
  holdAt(1, kGasAt);
  kits::DriveControls c = kits::DriveControls::fromPlayer(world, 5);
  EXPECT_FLOAT_EQ(c.throttle, 1);
  // The finger still holds the gas and the on-screen steer is 0, so the -1 can only come from the
  // key.
  frame([&] { input->pressKey(engine::Key::Left); });
  EXPECT_FLOAT_EQ(kits::DriveControls::fromPlayer(world, 5).steer, -1);
}

TEST_F(OnScreenControlsTest, APanelOverTheControlsTakesTheFinger) {
  useScheme(ControlScheme::SteeringWheel);
  auto& pauseCanvas = world.createObject("PauseCanvas");
  // The higher sort order puts this canvas over the HUD, and its full-screen image is what catches
  // the touch before the pedal does.
  pauseCanvas.addComponent<engine::Canvas>().sortOrder = 5;
  pauseCanvas.addComponent<engine::RectTransform>();
  widget("PausePanel", {0, 0}, {1920, 1080}, &pauseCanvas).addComponent<engine::Image>();
  holdAt(1, kGasAt);
  EXPECT_FLOAT_EQ(held().throttle, 0);
}

TEST_F(OnScreenControlsTest, HiddenControlsHoldNothing) {
  useScheme(ControlScheme::SteeringWheel);
  holdAt(1, kGasAt);
  ASSERT_FLOAT_EQ(held().throttle, 1);
  // No frame runs before the next check, so hiding has to release the throttle at once. The later
  // frame, with the finger still down, makes sure that it is not picked up again.
  controls->gameObject().setActive(false);
  EXPECT_FLOAT_EQ(held().throttle, 0);
  frame();
  EXPECT_FLOAT_EQ(held().throttle, 0);
}

// A lean and the steer it should give: nothing inside the dead zone, the same sign as the roll
// outside it, and no more than 1 however far the device leans.
struct TiltCase {
  const char* label;
  float roll;
  float steer;
};

class TiltSteering : public OnScreenControlsTest, public ::testing::WithParamInterface<TiltCase> {};

TEST_P(TiltSteering, TheLeanTurnsTheWheels) {
  const TiltCase& c = GetParam();
  // The service must exist and hold its reading before useScheme(), whose single frame is the only
  // one that turns the lean into steer.
  auto& t = world.addService(std::make_unique<engine::DeviceTilt>());
  t.set(c.roll, engine::DeviceTilt::Source::Mouse);
  useScheme(ControlScheme::GyroTilt);
  EXPECT_NEAR(held().steer, c.steer, 1e-4) << c.label;
}

INSTANTIATE_TEST_SUITE_P(Leans, TiltSteering,
                         ::testing::Values(TiltCase{"Level", 0, 0},
                                           TiltCase{"InsideDeadZone", 2, 0},
                                           TiltCase{"HalfRight", 16.5f, 0.5f},
                                           TiltCase{"HalfLeft", -16.5f, -0.5f},
                                           TiltCase{"PastFullLock", 60, 1}));

// No DeviceTilt service exists for the first half. In the second a clear lean of 30 is there, but
// the scheme has already changed by the time the frame runs.
TEST_F(OnScreenControlsTest, TiltWithoutAnyReadingDrivesStraight) {
  useScheme(ControlScheme::GyroTilt);
  EXPECT_FLOAT_EQ(held().steer, 0);
  settings().controlScheme = ControlScheme::SteeringWheel;
  auto& t = world.addService(std::make_unique<engine::DeviceTilt>());
  t.set(30, engine::DeviceTilt::Source::Mouse);
  frame();
  EXPECT_FLOAT_EQ(held().steer, 0) << "tilt steers only in the tilt scheme";
}

}  // namespace
