// One change of the player's input as the platform layer or the scenario driver reports it: a key,
// a touch, or a controller button or axis. Replays record these and give them back.
#pragma once

#include "engine/core/math.h"
#include "engine/input/key.h"
#include "engine/input/pad.h"

namespace engine {

struct InputEvent {
  enum class Kind { KeyDown, KeyUp, TouchDown, TouchMove, TouchUp, PadDown, PadUp, PadAxis };
  Kind kind = Kind::KeyDown;
  Key key = Key::Unknown;
  PadButton button = PadButton::A;
  PadAxis axis = PadAxis::LeftX;
  float value = 0;
  int finger = 0;
  Vec2 position;

  static InputEvent keyEvent(Key k, bool down) {
    InputEvent e;
    e.kind = down ? Kind::KeyDown : Kind::KeyUp;
    e.key = k;
    return e;
  }
  static InputEvent padEvent(PadButton b, bool down) {
    InputEvent e;
    e.kind = down ? Kind::PadDown : Kind::PadUp;
    e.button = b;
    return e;
  }
  static InputEvent axisEvent(PadAxis a, float v) {
    InputEvent e;
    e.kind = Kind::PadAxis;
    e.axis = a;
    e.value = v;
    return e;
  }
  static InputEvent touchEvent(Kind kind, int finger, Vec2 position) {
    InputEvent e;
    e.kind = kind;
    e.finger = finger;
    e.position = position;
    return e;
  }
  bool isTouch() const {
    return kind == Kind::TouchDown || kind == Kind::TouchMove || kind == Kind::TouchUp;
  }
};

}  // namespace engine
