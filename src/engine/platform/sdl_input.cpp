/*
 * Turns SDL's event queue into calls on Input. pump() runs once a frame: it plays a pending
 * rumble, begins Input's frame and passes each queued event to handle(), which sorts it by type to
 * the key, mouse, finger, controller or window handler. Presses and positions live in Input; this
 * class keeps just what it needs to pair events up: whether the mouse button is down, which touch
 * id each finger has, and which controllers are open. Losing the focus clears the mouse and finger
 * records, so their late releases are ignored.
 */
#include "engine/platform/sdl_input.h"

#include <algorithm>
#include <cmath>

#include <SDL2/SDL.h>

#include "engine/input/input.h"
#include "engine/platform/window.h"

namespace engine {

namespace {

// Maps a raw stick position to -1..1. The raw range reaches -32768, which divides to slightly
// below -1, hence the clamp. A raw 16384 is about 0.5 of the travel and comes out as (0.5 - 0.15)
// / 0.85, about 0.41.
float stickValue(int16_t raw) {
  float v = std::clamp(raw / 32767.0f, -1.0f, 1.0f);
  float mag = std::fabs(v);
  if (mag < SdlInput::kStickDeadZone) return 0;
  // Rescaled so the edge of the dead zone is 0, not a sudden jump to 0.15.
  return std::copysign((mag - SdlInput::kStickDeadZone) / (1 - SdlInput::kStickDeadZone), v);
}

// A trigger rests at 0 and moves one way only, so it has a range of 0..1 and gets no dead zone.
float triggerValue(int16_t raw) {
  return std::clamp(raw / 32767.0f, 0.0f, 1.0f);
}

}  // namespace

SdlInput::SdlInput(Input& input, Window* window) : input_(input), window_(window) {
  // Touch screens also send copies as mouse events; we take the fingers and drop the copies.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // Touches may arrive before any resize event, so Input needs the size from the start.
  if (window_) input_.setScreenSize(window_->size());
  // Picks up pads plugged in before this object existed. SDL may also queue an added event for the
  // same pad; openController copes with seeing it twice.
  if (SDL_WasInit(SDL_INIT_GAMECONTROLLER))
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
      openController(i);
}

// The handles belong to SDL, so this object must be destroyed before SDL's controller subsystem is
// shut down.
SdlInput::~SdlInput() {
  for (auto& [id, pad] : controllers_)
    SDL_GameControllerClose(static_cast<SDL_GameController*>(pad));
}

// Scancodes name physical positions, so bindings stay in place on any keyboard layout. Within a
// run the offset carries over: SDL_SCANCODE_C is two past A and becomes Key::A + 2. This breaks if
// Key's letters, Num1 to Num9 or F1 to F12 are reordered. Keys without a counterpart give nullopt,
// which handleKey ignores.
std::optional<Key> SdlInput::keyFromScancode(int scancode) {
  // SDL numbers letters and digits in runs, which our Key enum mirrors.
  if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z)
    return static_cast<Key>(static_cast<int>(Key::A) + scancode - SDL_SCANCODE_A);
  if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9)
    return static_cast<Key>(static_cast<int>(Key::Num1) + scancode - SDL_SCANCODE_1);
  if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F12)
    return static_cast<Key>(static_cast<int>(Key::F1) + scancode - SDL_SCANCODE_F1);
  switch (scancode) {
    // SDL places 0 after 9, so it lies outside the run from 1 to 9.
    case SDL_SCANCODE_0:
      return Key::Num0;
    case SDL_SCANCODE_SPACE:
      return Key::Space;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER:
      return Key::Return;
    case SDL_SCANCODE_ESCAPE:
      return Key::Escape;
    case SDL_SCANCODE_TAB:
      return Key::Tab;
    case SDL_SCANCODE_BACKSPACE:
      return Key::Backspace;
    case SDL_SCANCODE_UP:
      return Key::Up;
    case SDL_SCANCODE_DOWN:
      return Key::Down;
    case SDL_SCANCODE_LEFT:
      return Key::Left;
    case SDL_SCANCODE_RIGHT:
      return Key::Right;
    case SDL_SCANCODE_LSHIFT:
      return Key::LeftShift;
    case SDL_SCANCODE_RSHIFT:
      return Key::RightShift;
    case SDL_SCANCODE_LCTRL:
      return Key::LeftCtrl;
    case SDL_SCANCODE_RCTRL:
      return Key::RightCtrl;
    default:
      return std::nullopt;
  }
}

void SdlInput::pump() {
  // Sends out a rumble requested since the last pump, before the new frame's input begins.
  playRumble();
  input_.beginFrame();
  // Reset here so that the flag tells of this pump's events only. quit_ is not reset: once asked
  // to quit, the answer stays yes.
  redraw_ = false;
  SDL_Event e;
  while (SDL_PollEvent(&e))
    handle(e);
}

void SdlInput::handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      quit_ = true;
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      handleKey(e, e.type == SDL_KEYDOWN);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
      handleMouse(e);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      handleFinger(e);
      break;
    case SDL_CONTROLLERDEVICEADDED:
      // For an added device, which is a device index; for a removed one it is the joystick
      // instance id. The two must not be swapped.
      openController(e.cdevice.which);
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      closeController(e.cdevice.which);
      break;
    case SDL_CONTROLLERAXISMOTION:
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      handleController(e);
      break;
    case SDL_WINDOWEVENT:
      handleWindow(e);
      break;
    default:
      break;
  }
}

void SdlInput::handleKey(const SDL_Event& e, bool down) {
  // Without this, holding F11 would keep flipping fullscreen at the keyboard's repeat rate.
  if (e.key.repeat) return;
  auto key = keyFromScancode(e.key.keysym.scancode);
  if (!key) return;
  // F11 still goes on to Input as an ordinary key afterwards.
  if (down && *key == Key::F11 && window_) window_->toggleFullscreen();
  down ? input_.pressKey(*key) : input_.releaseKey(*key);
}

void SdlInput::handleMouse(const SDL_Event& e) {
  if (e.type == SDL_MOUSEMOTION) {
    // Motion counts only as a drag with the left button held; a hovering pointer reports no touch.
    // Events made from touches are dropped here as well, in case they arrive despite the hint.
    if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) return;
    input_.touchMove(0, {static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)});
    return;
  }
  if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
  Vec2 pos{static_cast<float>(e.button.x), static_cast<float>(e.button.y)};
  // A press while we think the button is still down means its release went astray (to another
  // window, say): this press starts afresh rather than being dropped.
  if (e.type == SDL_MOUSEBUTTONDOWN) {
    mouseDown_ = true;
    input_.touchDown(0, pos);
  } else if (e.type == SDL_MOUSEBUTTONUP && mouseDown_) {
    // Reached only after a press seen here, so a release that follows a loss of focus does not
    // send a second touchUp.
    mouseDown_ = false;
    input_.touchUp(0, pos);
  }
}

// Gives the touch id of an SDL finger, or -1 when it is unknown and create is false. Only a finger
// going down creates an entry, so movement or lifting of a finger forgotten on focus loss is
// ignored. Id 0 is kept for the mouse.
int SdlInput::touchIdFor(int64_t finger, bool create) {
  auto it = fingers_.find(finger);
  if (it != fingers_.end()) return it->second;
  if (!create) return -1;
  // The lowest free id from 1 up, as a phone numbers its fingers.
  int id = 1;
  // With fingers 1 and 2 down, lifting 1 frees its id: the next finger becomes 1 while the other
  // remains 2.
  while (std::any_of(fingers_.begin(), fingers_.end(), [&](auto& f) { return f.second == id; }))
    ++id;
  fingers_[finger] = id;
  return id;
}

void SdlInput::handleFinger(const SDL_Event& e) {
  Vec2 s = screenSize();
  // SDL gives finger positions as fractions of the window, so 0.5 across a width of 1280 becomes
  // 640.
  Vec2 pos{e.tfinger.x * s.x, e.tfinger.y * s.y};
  int id = touchIdFor(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
  if (id < 0) return;
  if (e.type == SDL_FINGERDOWN) {
    input_.touchDown(id, pos);
  } else if (e.type == SDL_FINGERMOTION) {
    input_.touchMove(id, pos);
  } else {
    input_.touchUp(id, pos);
    // Erased after touchUp, which still needs the id; from here on the id may go to another
    // finger.
    fingers_.erase(e.tfinger.fingerId);
  }
}

// Triggers are missing here because SDL reports them as axes. Buttons not listed give nullopt and
// are ignored by handleController.
std::optional<PadButton> SdlInput::padButtonFromSdl(int button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A:
      return PadButton::A;
    case SDL_CONTROLLER_BUTTON_B:
      return PadButton::B;
    case SDL_CONTROLLER_BUTTON_X:
      return PadButton::X;
    case SDL_CONTROLLER_BUTTON_Y:
      return PadButton::Y;
    case SDL_CONTROLLER_BUTTON_BACK:
      return PadButton::Back;
    case SDL_CONTROLLER_BUTTON_GUIDE:
      return PadButton::Guide;
    case SDL_CONTROLLER_BUTTON_START:
      return PadButton::Start;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK:
      return PadButton::LeftStick;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
      return PadButton::RightStick;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
      return PadButton::LeftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
      return PadButton::RightShoulder;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      return PadButton::DpadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      return PadButton::DpadDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      return PadButton::DpadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      return PadButton::DpadRight;
    default:
      return std::nullopt;
  }
}

// The event's controller id is not looked at: all open pads drive the same set of buttons and axes
// in Input, and the latest event for an axis sets its value.
void SdlInput::handleController(const SDL_Event& e) {
  if (e.type == SDL_CONTROLLERAXISMOTION) {
    switch (e.caxis.axis) {
      case SDL_CONTROLLER_AXIS_LEFTX:
        input_.setPadAxis(PadAxis::LeftX, stickValue(e.caxis.value));
        break;
      case SDL_CONTROLLER_AXIS_LEFTY:
        input_.setPadAxis(PadAxis::LeftY, stickValue(e.caxis.value));
        break;
      case SDL_CONTROLLER_AXIS_RIGHTX:
        input_.setPadAxis(PadAxis::RightX, stickValue(e.caxis.value));
        break;
      case SDL_CONTROLLER_AXIS_RIGHTY:
        input_.setPadAxis(PadAxis::RightY, stickValue(e.caxis.value));
        break;
      case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
        input_.setPadAxis(PadAxis::RightTrigger, triggerValue(e.caxis.value));
        break;
      case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
        input_.setPadAxis(PadAxis::LeftTrigger, triggerValue(e.caxis.value));
        break;
      default:
        break;
    }
    return;
  }
  auto button = padButtonFromSdl(e.cbutton.button);
  if (!button) return;
  e.type == SDL_CONTROLLERBUTTONDOWN ? input_.pressPad(*button) : input_.releasePad(*button);
}

void SdlInput::playRumble() {
  Rumble r;
  if (!input_.takeRumble(r)) return;
  // Expects a strength from 0 to 1 and spreads it over SDL's 16-bit range: 0.5 becomes 32768. A
  // value outside that range would not fit the result type.
  auto strength = [](float v) { return static_cast<Uint16>(std::lround(v * 0xFFFF)); };
  // SDL wants whole milliseconds, so 0.25 seconds becomes 250.
  auto ms = static_cast<Uint32>(std::lround(r.seconds * 1000));
  // Only pads with motors shake; the others simply let the request go.
  for (auto& [id, pad] : controllers_) {
    auto* controller = static_cast<SDL_GameController*>(pad);
    if (SDL_GameControllerHasRumble(controller))
      SDL_GameControllerRumble(controller, strength(r.low), strength(r.high), ms);
  }
}

void SdlInput::handleWindow(const SDL_Event& e) {
  switch (e.window.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
      // Whatever is held now is let go where we cannot see it.
      mouseDown_ = false;
      // Fingers still on the glass lose their ids here and count again only after a new touch
      // down.
      fingers_.clear();
      input_.setFocused(false);
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_RESTORED:
      input_.setFocused(true);
      break;
    default:
      break;
  }
  // A second switch, because a restored window both regains the focus and needs a new picture.
  switch (e.window.event) {
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      redraw_ = true;
      break;
    default:
      break;
  }
  // SDL sends this event for size changes made by the program too, such as a switch to fullscreen,
  // not just for those made by the player.
  if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
    Vec2 size = window_
                    ? window_->size()
                    : Vec2{static_cast<float>(e.window.data1), static_cast<float>(e.window.data2)};
    input_.setScreenSize(size);
  }
}

// Finger positions are scaled by this, so with a window it is the same size that Input is given.
Vec2 SdlInput::screenSize() const {
  return window_ ? window_->size() : input_.screenSize();
}

void SdlInput::openController(int deviceIndex) {
  // A joystick for which SDL has no controller mapping is skipped.
  if (!SDL_IsGameController(deviceIndex)) return;
  SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
  if (!pad) return;
  // Device indices shift as pads come and go, while the instance id stays with a pad until it is
  // unplugged, so it serves as the key.
  int32_t id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
  if (controllers_.count(id)) {
    // SDL counts the opens of a device. This gives back the extra one, and the handle already
    // stored stays valid.
    SDL_GameControllerClose(pad);
    return;
  }
  controllers_[id] = pad;
}

void SdlInput::closeController(int32_t instanceId) {
  auto it = controllers_.find(instanceId);
  // An id that was never stored, or is already closed, leaves Input's buttons and axes as they
  // are.
  if (it == controllers_.end()) return;
  SDL_GameControllerClose(static_cast<SDL_GameController*>(it->second));
  controllers_.erase(it);
  // A pulled-out pad must not leave the truck accelerating or a button held.
  for (int i = 0; i < kPadButtonCount; ++i)
    input_.releasePad(static_cast<PadButton>(i));
  // Axes go to 0, the value of a centred stick and a released trigger. Both loops rely on the enum
  // values running from 0 without gaps.
  for (int i = 0; i < kPadAxisCount; ++i)
    input_.setPadAxis(static_cast<PadAxis>(i), 0);
}

}  // namespace engine
