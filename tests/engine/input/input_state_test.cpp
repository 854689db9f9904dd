// Keys, touches and axes as components see them within a frame and across frames.
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/input/input.h"

namespace {

using engine::Input;
using engine::Key;
using engine::TouchPhase;
using engine::Vec2;

// beginFrame drops the edges of the frame before and keeps the held state, so keyDown and keyUp
// last until the next call while key stays true up to the release.
TEST(KeyEdges, PressIsDownForOneFrameAndHeldUntilRelease) {
  Input in;
  in.beginFrame();
  in.pressKey(Key::Space);
  EXPECT_TRUE(in.key(Key::Space));
  EXPECT_TRUE(in.keyDown(Key::Space));
  EXPECT_FALSE(in.keyUp(Key::Space));

  in.beginFrame();
  EXPECT_TRUE(in.key(Key::Space));
  EXPECT_FALSE(in.keyDown(Key::Space));

  in.beginFrame();
  in.releaseKey(Key::Space);
  EXPECT_FALSE(in.key(Key::Space));
  EXPECT_TRUE(in.keyUp(Key::Space));

  in.beginFrame();
  EXPECT_FALSE(in.keyUp(Key::Space));
}

TEST(KeyEdges, AutoRepeatGivesNoSecondDownEdge) {
  Input in;
  in.pressKey(Key::H);
  in.beginFrame();
  // The first press's edge went with beginFrame. This one finds the key still held, as an
  // auto-repeating keyboard sends it, and must not raise the edge again.
  in.pressKey(Key::H);
  EXPECT_FALSE(in.keyDown(Key::H));
  EXPECT_TRUE(in.key(Key::H));
}

// Comparing the held state of two frames would miss this tap, since the key is up in both. The
// edges have to be recorded as the events arrive.
TEST(KeyEdges, PressAndReleaseInOneFrameShowBothEdges) {
  Input in;
  in.pressKey(Key::Return);
  in.releaseKey(Key::Return);
  EXPECT_TRUE(in.keyDown(Key::Return));
  EXPECT_TRUE(in.keyUp(Key::Return));
  EXPECT_FALSE(in.key(Key::Return));
}

TEST(KeyEdges, ReleasingAKeyThatIsNotHeldIsNoEdge) {
  Input in;
  in.releaseKey(Key::Escape);
  EXPECT_FALSE(in.keyUp(Key::Escape));
}

struct NameCase {
  const char* name;
  Key key;
};

class KeyNames : public ::testing::TestWithParam<NameCase> {};

TEST_P(KeyNames, ParsesTheNamesScenesUse) {
  auto parsed = engine::keyFromName(GetParam().name);
  ASSERT_TRUE(parsed.has_value()) << GetParam().name;
  EXPECT_EQ(*parsed, GetParam().key) << GetParam().name;
}

// Besides full names the table fixes the short forms: a letter in either case, a bare digit, Shift
// for the left one and Enter for Return.
INSTANTIATE_TEST_SUITE_P(
    Names, KeyNames,
    ::testing::Values(NameCase{"Space", Key::Space}, NameCase{"H", Key::H}, NameCase{"h", Key::H},
                      NameCase{"Up", Key::Up}, NameCase{"LeftShift", Key::LeftShift},
                      NameCase{"Shift", Key::LeftShift}, NameCase{"F11", Key::F11},
                      NameCase{"F1", Key::F1}, NameCase{"Escape", Key::Escape},
                      NameCase{"Return", Key::Return}, NameCase{"Enter", Key::Return},
                      NameCase{"1", Key::Num1}, NameCase{"Num0", Key::Num0},
                      NameCase{"RightCtrl", Key::RightCtrl},
                      NameCase{"Backspace", Key::Backspace}));

// Near misses are refused whole: F13 is one past F12, 10 starts with a valid digit, and Num lacks
// its digit.
TEST(KeyNamesRefused, UnknownAndEmptyNamesGiveNothing) {
  for (const char* bad : {"", "F13", "Shiftt", "10", "Num", "Unknown"}) {
    EXPECT_FALSE(engine::keyFromName(bad).has_value()) << bad;
  }
}

TEST(KeyNamesRoundTrip, EveryKeyNameParsesBackToItsKey) {
  // Walks the enum by number, so the values from A to F12 must be contiguous. A key placed outside
  // that range is not tried here.
  for (int i = static_cast<int>(Key::A); i <= static_cast<int>(Key::F12); ++i) {
    auto key = static_cast<Key>(i);
    auto back = engine::keyFromName(engine::keyName(key));
    ASSERT_TRUE(back.has_value()) << engine::keyName(key);
    EXPECT_EQ(*back, key) << engine::keyName(key);
  }
}

TEST(TouchPhases, BeganThenStationaryThenMovedThenEndedThenGone) {
  Input in;
  in.beginFrame();
  in.touchDown(3, {100, 200});
  ASSERT_EQ(in.touchCount(), 1);
  EXPECT_EQ(in.touch(0).phase, TouchPhase::Began);
  EXPECT_EQ(in.touch(0).fingerId, 3);

  in.beginFrame();
  EXPECT_EQ(in.touch(0).phase, TouchPhase::Stationary);

  in.beginFrame();
  in.touchMove(3, {110, 190});
  EXPECT_EQ(in.touch(0).phase, TouchPhase::Moved);
  // New position minus old: 110 - 100 = 10 and 190 - 200 = -10.
  EXPECT_EQ(in.touch(0).deltaPosition, (Vec2{10, -10}));
  EXPECT_EQ(in.touch(0).position, (Vec2{110, 190}));

  in.beginFrame();
  EXPECT_EQ(in.touch(0).phase, TouchPhase::Stationary);
  EXPECT_EQ(in.touch(0).deltaPosition, (Vec2{0, 0}));

  in.beginFrame();
  // A lifted finger stays listed for the rest of the frame so that components can see Ended; the
  // next beginFrame removes it.
  in.touchUp(3, {110, 190});
  ASSERT_EQ(in.touchCount(), 1);
  EXPECT_EQ(in.touch(0).phase, TouchPhase::Ended);

  in.beginFrame();
  EXPECT_EQ(in.touchCount(), 0);
  EXPECT_EQ(in.findTouch(3), nullptr);
}

// Began outranks Moved in the first frame, so code waiting for Began does not miss a quick finger.
// The delta sums the moves: 5 + 5 = 10, where the last one alone would give 5.
TEST(TouchPhases, ATouchThatMovesInItsFirstFrameStaysBegan) {
  Input in;
  in.touchDown(0, {10, 10});
  in.touchMove(0, {15, 10});
  in.touchMove(0, {20, 10});
  EXPECT_EQ(in.touch(0).phase, TouchPhase::Began);
  EXPECT_EQ(in.touch(0).deltaPosition, (Vec2{10, 0}));
}

// Finger ids are not indices: 7 is a valid id with two touches listed, while index 2 is already
// past the end and throws.
TEST(TouchPhases, FingersAreFoundByIdAndIndexOutOfRangeThrows) {
  Input in;
  in.touchDown(0, {1, 1});
  in.touchDown(7, {2, 2});
  ASSERT_NE(in.findTouch(7), nullptr);
  EXPECT_EQ(in.findTouch(7)->position, (Vec2{2, 2}));
  EXPECT_THROW(in.touch(2), std::out_of_range);
  EXPECT_THROW(in.touch(-1), std::out_of_range);
}

TEST(TouchPhases, MovesAndReleasesOfUnknownFingersAreIgnored) {
  Input in;
  in.touchMove(4, {5, 5});
  in.touchUp(4, {5, 5});
  EXPECT_EQ(in.touchCount(), 0);
}

// A stick axis runs from -1 to 1 and a trigger from 0 to 1, so -3 becomes -1 on the stick and -1
// becomes 0 on the trigger.
TEST(PadAxes, ClampToTheirRanges) {
  Input in;
  in.setPadAxis(engine::PadAxis::LeftX, -3);
  in.setPadAxis(engine::PadAxis::RightTrigger, 0.4f);
  in.setPadAxis(engine::PadAxis::LeftTrigger, -1);
  EXPECT_FLOAT_EQ(in.padAxis(engine::PadAxis::LeftX), -1);
  EXPECT_FLOAT_EQ(in.padAxis(engine::PadAxis::RightTrigger), 0.4f);
  EXPECT_FLOAT_EQ(in.padAxis(engine::PadAxis::LeftTrigger), 0);
}

TEST(PadControls, ReadButtonsTriggersAndStickSidesAsZeroToOne) {
  using engine::PadAxis;
  using engine::PadButton;
  using engine::PadControl;
  Input in;
  in.setPadAxis(PadAxis::LeftX, -0.6f);
  in.pressPad(PadButton::X);
  // The second argument picks a side of the stick: -0.6 reads as 0.6 on side -1 and as 0, not
  // -0.6, on side 1.
  EXPECT_FLOAT_EQ(in.control(PadControl::of(PadAxis::LeftX, -1)), 0.6f);
  EXPECT_FLOAT_EQ(in.control(PadControl::of(PadAxis::LeftX, 1)), 0);
  EXPECT_FLOAT_EQ(in.control(PadControl::of(PadButton::X)), 1);
  // What they were when the frame began, for edges of the stick and the triggers.
  EXPECT_FLOAT_EQ(in.controlBefore(PadControl::of(PadButton::X)), 0);
  // beginFrame takes the present values as the earlier ones, so controlBefore for X goes from 0 to
  // 1 here.
  in.beginFrame();
  EXPECT_FLOAT_EQ(in.controlBefore(PadControl::of(PadAxis::LeftX, -1)), 0.6f);
  EXPECT_FLOAT_EQ(in.controlBefore(PadControl::of(PadButton::X)), 1);
  for (const char* name : {"A", "View", "LeftTrigger", "LeftStickLeft", "RightStickDown"}) {
    auto c = engine::padControlFromName(name);
    ASSERT_TRUE(c) << name;
    EXPECT_EQ(engine::padControlFromName(engine::padControlName(*c)), c) << name;
  }
  EXPECT_FALSE(engine::padControlFromName("Trigger"));
}

TEST(LiveInput, HeldBackFromTheGameWhileAReplayPlaysAndLetGoAfter) {
  Input in;
  std::vector<engine::InputEvent> heard, held;
  in.setEventTap([&](const engine::InputEvent& e) { heard.push_back(e); });
  in.pressKey(Key::W);
  ASSERT_EQ(heard.size(), 1u);
  // From here live events go to this callback and leave the key and touch state alone.
  in.holdLiveInput([&](const engine::InputEvent& e) { held.push_back(e); });
  in.pressKey(Key::H);
  in.touchDown(0, {3, 3});
  EXPECT_FALSE(in.key(Key::H));
  EXPECT_EQ(in.touchCount(), 0);
  EXPECT_EQ(held.size(), 2u);
  // The replay's own events still reach the game.
  in.apply(engine::InputEvent::padEvent(engine::PadButton::A, true));
  EXPECT_TRUE(in.pad(engine::PadButton::A));
  // Letting go also clears what was held: W from before the hold and A from the replay. A release
  // of W made during the hold would have gone to the callback, leaving the key stuck.
  in.releaseLiveInput();
  EXPECT_FALSE(in.key(Key::W));
  EXPECT_FALSE(in.pad(engine::PadButton::A));
  in.pressKey(Key::H);
  EXPECT_TRUE(in.key(Key::H));
}

TEST(Rumble, RequestsAreCountedAndTakenOnce) {
  Input in;
  engine::Rumble r;
  EXPECT_FALSE(in.takeRumble(r));
  in.rumble(2, 0.5f, 0.3);
  EXPECT_EQ(in.rumbleCount(), 1);
  // Taking a request uses it up, so the next call finds nothing. The strength of 2 has been cut to
  // 1.
  ASSERT_TRUE(in.takeRumble(r));
  EXPECT_FLOAT_EQ(r.low, 1);
  EXPECT_FLOAT_EQ(r.high, 0.5f);
  EXPECT_FALSE(in.takeRumble(r));
}

TEST(ScreenSize, DefaultsTo720pAndNeverGoesToZero) {
  Input in;
  EXPECT_EQ(in.screenSize(), (Vec2{1280, 720}));
  in.setScreenSize({0, 0});
  EXPECT_GT(in.screenSize().x, 0);
  EXPECT_GT(in.screenSize().y, 0);
}

}  // namespace
