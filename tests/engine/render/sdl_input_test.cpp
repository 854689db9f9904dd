// SDL events as engine input: keys, mouse and fingers as touches, controllers as driving axes.
// The events are built by hand, so no display or controller is needed.
#include <vector>

#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include "engine/input/input.h"
#include "engine/platform/sdl_input.h"

namespace {

using engine::Key;
using engine::PadAxis;
using engine::PadButton;

// Feeds hand-made SDL events to SdlInput and reads the result from the engine's Input, the way the
// game would see it. The helpers fill in a zeroed event and pass it to handle, which updates the
// shared Input at once. Presses and releases count as new only within a frame, so tests call
// beginFrame where they need to tell an old press from a fresh one. Redraw and quit requests are
// asked of SdlInput itself.
class SdlInputTest : public ::testing::Test {
 protected:
  // The round screen size makes the finger positions below easy to work out, as SDL gives them as
  // fractions of the window.
  SdlInputTest() : sdl(input, nullptr) { input.setScreenSize({1000, 500}); }

  void key(SDL_Scancode code, bool down, bool repeat = false) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.scancode = code;
    e.key.repeat = repeat ? 1 : 0;
    sdl.handle(e);
  }
  void mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    // SDL_Event is a union, and motion and button events lay out their fields differently, so the
    // member written must fit the type.
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = x;
      e.motion.y = y;
      e.motion.which = which;
    } else {
      e.button.x = x;
      e.button.y = y;
      e.button.button = button;
      e.button.which = which;
    }
    sdl.handle(e);
  }
  void finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    sdl.handle(e);
  }
  void axis(SDL_GameControllerAxis a, int16_t value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.axis = static_cast<Uint8>(a);
    e.caxis.value = value;
    sdl.handle(e);
  }
  void button(SDL_GameControllerButton b, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    e.cbutton.button = static_cast<Uint8>(b);
    sdl.handle(e);
  }

  // Must stay above sdl: members are built in the order declared, and sdl is built with this one.
  engine::Input input;
  engine::SdlInput sdl;
};

TEST(SdlKeyMapTest, PhysicalKeysMapToTheGameKeys) {
  struct Case {
    SDL_Scancode code;
    Key key;
  };
  for (const Case& c :
       {Case{SDL_SCANCODE_A, Key::A}, Case{SDL_SCANCODE_H, Key::H}, Case{SDL_SCANCODE_Z, Key::Z},
        Case{SDL_SCANCODE_0, Key::Num0}, Case{SDL_SCANCODE_1, Key::Num1},
        Case{SDL_SCANCODE_9, Key::Num9}, Case{SDL_SCANCODE_F1, Key::F1},
        Case{SDL_SCANCODE_F11, Key::F11}, Case{SDL_SCANCODE_SPACE, Key::Space},
        Case{SDL_SCANCODE_KP_ENTER, Key::Return}, Case{SDL_SCANCODE_ESCAPE, Key::Escape},
        Case{SDL_SCANCODE_LEFT, Key::Left}, Case{SDL_SCANCODE_LSHIFT, Key::LeftShift}})
    EXPECT_EQ(engine::SdlInput::keyFromScancode(c.code), c.key) << SDL_GetScancodeName(c.code);
  // A key the game has no name for gives an empty result rather than some default key.
  EXPECT_FALSE(engine::SdlInput::keyFromScancode(SDL_SCANCODE_CAPSLOCK).has_value());
}

TEST_F(SdlInputTest, KeyPressAndReleaseReachInputAndRepeatsAreNotNewPresses) {
  key(SDL_SCANCODE_UP, true);
  EXPECT_TRUE(input.key(Key::Up));
  EXPECT_TRUE(input.keyDown(Key::Up));
  // Ends the frame of the first press; without it keyDown would still be true and the repeat would
  // prove nothing.
  input.beginFrame();
  key(SDL_SCANCODE_UP, true, true);
  EXPECT_FALSE(input.keyDown(Key::Up));
  key(SDL_SCANCODE_UP, false);
  EXPECT_FALSE(input.key(Key::Up));
  EXPECT_TRUE(input.keyUp(Key::Up));
}

TEST_F(SdlInputTest, LeftMouseButtonIsTouchZeroAndDragsWhileHeld) {
  mouse(SDL_MOUSEMOTION, 5, 5);
  EXPECT_EQ(input.touchCount(), 0) << "hovering is not touching";
  mouse(SDL_MOUSEBUTTONDOWN, 100, 50);
  ASSERT_NE(input.findTouch(0), nullptr);
  EXPECT_EQ(input.findTouch(0)->position, (engine::Vec2{100, 50}));
  mouse(SDL_MOUSEMOTION, 120, 60);
  EXPECT_EQ(input.findTouch(0)->position, (engine::Vec2{120, 60}));
  mouse(SDL_MOUSEBUTTONUP, 120, 60);
  // A released touch can still be found in the frame of its release, marked as ended, so game code
  // gets to see it.
  EXPECT_EQ(input.findTouch(0)->phase, engine::TouchPhase::Ended);
}

TEST_F(SdlInputTest, RightButtonAndTouchCopiesOfTheMouseAreIgnored) {
  mouse(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT);
  // SDL also sends mouse events made from touches, marked with this id. Taking them as well would
  // turn one finger into two touches.
  mouse(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID);
  EXPECT_EQ(input.touchCount(), 0);
}

TEST_F(SdlInputTest, FingersBecomeTouchesFromOneUpInScreenPixels) {
  // SDL's finger ids are arbitrary, so they are numbered afresh in order of arrival: 777 becomes 1
  // and 42 becomes 2. Touch 0 is the mouse's.
  finger(SDL_FINGERDOWN, 777, 0.5f, 0.5f);
  finger(SDL_FINGERDOWN, 42, 0.1f, 0.2f);
  ASSERT_NE(input.findTouch(1), nullptr);
  ASSERT_NE(input.findTouch(2), nullptr);
  // Half of 1000 by 500 is (500, 250); the second finger, at 0.1 and 0.2, lands on (100, 100).
  EXPECT_EQ(input.findTouch(1)->position, (engine::Vec2{500, 250}));
  EXPECT_EQ(input.findTouch(2)->position, (engine::Vec2{100, 100}));
  finger(SDL_FINGERUP, 777, 0.5f, 0.5f);
  input.beginFrame();
  // The freed id is reused, as a phone does.
  finger(SDL_FINGERDOWN, 9, 0.9f, 0.9f);
  // Finger 42 still holds id 2, so the new finger gets the freed id 1 and not 3.
  ASSERT_NE(input.findTouch(1), nullptr);
  EXPECT_EQ(input.findTouch(1)->position, (engine::Vec2{900, 450}));
}

TEST_F(SdlInputTest, ControllerSticksAndTriggersReachTheirAxes) {
  axis(SDL_CONTROLLER_AXIS_LEFTX, -32767);
  axis(SDL_CONTROLLER_AXIS_LEFTY, 32767);
  axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
  // 16384 of 32767 is just over one half, hence the small tolerance below.
  axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 16384);
  EXPECT_FLOAT_EQ(input.padAxis(PadAxis::LeftX), -1);
  EXPECT_FLOAT_EQ(input.padAxis(PadAxis::LeftY), 1);
  EXPECT_FLOAT_EQ(input.padAxis(PadAxis::RightTrigger), 1);
  EXPECT_NEAR(input.padAxis(PadAxis::LeftTrigger), 0.5f, 1e-3);
  // About 0.09 of full travel, which must read as exactly 0 so that the vehicle does not steer by
  // itself.
  axis(SDL_CONTROLLER_AXIS_LEFTX, 3000);  // a worn stick resting off-centre
  EXPECT_FLOAT_EQ(input.padAxis(PadAxis::LeftX), 0);
}

TEST_F(SdlInputTest, ControllerButtonsArriveAsTheirOwnButtons) {
  button(SDL_CONTROLLER_BUTTON_A, true);
  button(SDL_CONTROLLER_BUTTON_START, true);
  button(SDL_CONTROLLER_BUTTON_BACK, true);
  button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
  EXPECT_TRUE(input.pad(PadButton::A));
  EXPECT_TRUE(input.padDown(PadButton::Start));
  EXPECT_TRUE(input.pad(PadButton::Back));
  EXPECT_TRUE(input.pad(PadButton::DpadLeft));
  // A controller button must not press a keyboard key as well.
  EXPECT_FALSE(input.key(Key::H));
  button(SDL_CONTROLLER_BUTTON_A, false);
  EXPECT_FALSE(input.pad(PadButton::A));
  EXPECT_TRUE(input.padUp(PadButton::A));
}

TEST_F(SdlInputTest, AWindowShownAfreshIsDrawnAgainButFocusAloneIsNot) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
  sdl.handle(e);
  EXPECT_FALSE(sdl.windowNeedsRedraw());
  e.window.event = SDL_WINDOWEVENT_EXPOSED;
  sdl.handle(e);
  EXPECT_TRUE(sdl.windowNeedsRedraw());
}

TEST_F(SdlInputTest, FocusLostLetsGoOfTheMouseAndAPressWithoutItsReleaseStartsAfresh) {
  auto window = [&](Uint8 event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    sdl.handle(e);
  };
  mouse(SDL_MOUSEBUTTONDOWN, 100, 100);
  ASSERT_NE(input.findTouch(0), nullptr);
  window(SDL_WINDOWEVENT_FOCUS_LOST);
  EXPECT_FALSE(input.focused());
  // The touch is gone at once, without waiting for a new frame.
  EXPECT_EQ(input.touchCount(), 0);
  // The release went to the window that took the focus; whatever comes later is not it.
  mouse(SDL_MOUSEMOTION, 120, 120);
  // With the press forgotten, motion is hovering again and makes no touch.
  EXPECT_EQ(input.touchCount(), 0);
  window(SDL_WINDOWEVENT_FOCUS_GAINED);
  EXPECT_TRUE(input.focused());
  // A release lost some other way: the next press is a press all the same.
  mouse(SDL_MOUSEBUTTONDOWN, 200, 200);
  // The new frame separates the two presses, so the Began phase below can only come from the
  // second one.
  input.beginFrame();
  mouse(SDL_MOUSEBUTTONDOWN, 300, 300);
  ASSERT_NE(input.findTouch(0), nullptr);
  EXPECT_EQ(input.findTouch(0)->phase, engine::TouchPhase::Began);
  EXPECT_EQ(input.findTouch(0)->position, (engine::Vec2{300, 300}));
  window(SDL_WINDOWEVENT_MINIMIZED);
  EXPECT_FALSE(input.focused());
}

TEST_F(SdlInputTest, QuitEventAndResizeAreNoticed) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
  // For a size change, data1 carries the new width and data2 the new height.
  e.window.data1 = 800;
  e.window.data2 = 600;
  sdl.handle(e);
  EXPECT_EQ(input.screenSize(), (engine::Vec2{800, 600}));
  // The picture at the old size is no good any more.
  EXPECT_TRUE(sdl.windowNeedsRedraw());
  EXPECT_FALSE(sdl.quitRequested());
  // Clears the whole union, so nothing of the window event is left in the quit event.
  e = {};
  e.type = SDL_QUIT;
  sdl.handle(e);
  EXPECT_TRUE(sdl.quitRequested());
}

TEST_F(SdlInputTest, LosingTheFocusOrMinimisingAndComingBackAreEachHeardOnce) {
  std::vector<bool> heard;
  // Records every call in order, so a repeated notice would show up as an extra entry.
  input.addFocusListener([&](bool focused) { heard.push_back(focused); });
  auto window = [&](Uint8 event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    sdl.handle(e);
  };
  // Two events for one loss of focus, and below two for one return: listeners must hear changes of
  // state, not events, so four events give just false, then true.
  window(SDL_WINDOWEVENT_FOCUS_LOST);
  window(SDL_WINDOWEVENT_MINIMIZED);
  EXPECT_FALSE(input.focused());
  window(SDL_WINDOWEVENT_RESTORED);
  window(SDL_WINDOWEVENT_FOCUS_GAINED);
  EXPECT_TRUE(input.focused());
  EXPECT_EQ(heard, (std::vector<bool>{false, true}));
}

}  // namespace
