// The game controller's buttons and axes, named independently of any windowing library, and the
// controls a binding may name: a button, a trigger or one direction of a stick.
#pragma once

#include <optional>
#include <string_view>

namespace engine {

// clang-format off
enum class PadButton {
  A, B, X, Y, Back, Guide, Start, LeftStick, RightStick, LeftShoulder, RightShoulder,
  DpadUp, DpadDown, DpadLeft, DpadRight
};
// clang-format on
inline constexpr int kPadButtonCount = static_cast<int>(PadButton::DpadRight) + 1;

// Sticks are -1..1 (x to the right, y downwards, as the controllers report them), triggers 0..1.
enum class PadAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger };
inline constexpr int kPadAxisCount = static_cast<int>(PadAxis::RightTrigger) + 1;

// "A", "Start", "DpadUp", ...; "View" and "Menu" are accepted for Back and Start, as today's
// controllers label them.
std::optional<PadButton> padButtonFromName(std::string_view name);
const char* padButtonName(PadButton button);
// "LeftX", "LeftTrigger", ...
std::optional<PadAxis> padAxisFromName(std::string_view name);
const char* padAxisName(PadAxis axis);

// One thing on the controller that a driving action can listen to, read as 0..1: a button, a
// trigger, or a stick pushed one way.
struct PadControl {
  enum class Kind { Button, Axis };
  Kind kind = Kind::Button;
  PadButton button = PadButton::A;
  PadAxis axis = PadAxis::LeftX;
  // For an axis: +1 reads the positive side, -1 the negative side (triggers are positive).
  int direction = 1;

  static PadControl of(PadButton b) { return {Kind::Button, b, PadAxis::LeftX, 1}; }
  static PadControl of(PadAxis a, int direction = 1) {
    return {Kind::Axis, PadButton::A, a, direction < 0 ? -1 : 1};
  }
  bool operator==(const PadControl& o) const {
    return kind == o.kind &&
           (kind == Kind::Button ? button == o.button : axis == o.axis && direction == o.direction);
  }
};

// "A", "LeftTrigger", "LeftStickLeft", "RightStickDown", ...; the name padControlFromName reads.
const char* padControlName(const PadControl& control);
std::optional<PadControl> padControlFromName(std::string_view name);

}  // namespace engine
