/*
 * Maps controller buttons, axes and bindable controls to names and back. Buttons and axes use
 * tables indexed by their enums; stick directions use a table that pairs each name with an axis
 * and a sign. The control functions build on these: a control is read as a button, then a stick
 * direction, then a trigger, and written by the matching route. Names are compared whole and
 * without regard to letter case, and an unmatched name gives an empty optional.
 */
#include "engine/input/pad.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace engine {
namespace {

// Indexed by the enums; the orders must follow them.
constexpr std::array<const char*, kPadButtonCount> kButtonNames = {"A",
                                                                   "B",
                                                                   "X",
                                                                   "Y",
                                                                   "Back",
                                                                   "Guide",
                                                                   "Start",
                                                                   "LeftStick",
                                                                   "RightStick",
                                                                   "LeftShoulder",
                                                                   "RightShoulder",
                                                                   "DpadUp",
                                                                   "DpadDown",
                                                                   "DpadLeft",
                                                                   "DpadRight"};
constexpr std::array<const char*, kPadAxisCount> kAxisNames = {
    "LeftX", "LeftY", "RightX", "RightY", "LeftTrigger", "RightTrigger"};

// These are accepted on reading only; padButtonName writes the table's name, so "LB" comes back as
// "LeftShoulder".
constexpr std::array<std::pair<const char*, PadButton>, 4> kButtonAliases = {
    {{"View", PadButton::Back},
     {"Menu", PadButton::Start},
     {"LB", PadButton::LeftShoulder},
     {"RB", PadButton::RightShoulder}}};

// The stick directions a binding may name, with the axis and side each reads.
struct StickDirection {
  const char* name;
  PadAxis axis;
  // Either -1 or 1, the same two values PadControl::of stores, so padControlName can compare them
  // for equality.
  int direction;
};
// Up is the negative side because the y axes grow downwards.
constexpr std::array<StickDirection, 8> kStickDirections = {{
    {"LeftStickLeft", PadAxis::LeftX, -1},
    {"LeftStickRight", PadAxis::LeftX, 1},
    {"LeftStickUp", PadAxis::LeftY, -1},
    {"LeftStickDown", PadAxis::LeftY, 1},
    {"RightStickLeft", PadAxis::RightX, -1},
    {"RightStickRight", PadAxis::RightX, 1},
    {"RightStickUp", PadAxis::RightY, -1},
    {"RightStickDown", PadAxis::RightY, 1},
}};

// Bytes go through unsigned char because std::tolower is undefined for negative values, and the
// size test keeps std::equal inside `b`.
bool same(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace

std::optional<PadButton> padButtonFromName(std::string_view name) {
  for (int i = 0; i < kPadButtonCount; ++i)
    if (same(name, kButtonNames[i])) return static_cast<PadButton>(i);
  for (const auto& [alias, button] : kButtonAliases)
    if (same(name, alias)) return button;
  return std::nullopt;
}

// The "?" for a value outside the enum is no button's name, so padButtonFromName does not read it
// back.
const char* padButtonName(PadButton button) {
  int i = static_cast<int>(button);
  return i >= 0 && i < kPadButtonCount ? kButtonNames[i] : "?";
}

std::optional<PadAxis> padAxisFromName(std::string_view name) {
  for (int i = 0; i < kPadAxisCount; ++i)
    if (same(name, kAxisNames[i])) return static_cast<PadAxis>(i);
  return std::nullopt;
}

const char* padAxisName(PadAxis axis) {
  int i = static_cast<int>(axis);
  return i >= 0 && i < kPadAxisCount ? kAxisNames[i] : "?";
}

const char* padControlName(const PadControl& control) {
  if (control.kind == PadControl::Kind::Button) return padButtonName(control.button);
  // LeftX with direction -1 gives "LeftStickLeft". The triggers have no row here, so they fall
  // through to their axis names, which carry no direction: a trigger always reads back with
  // direction 1.
  for (const auto& s : kStickDirections)
    if (s.axis == control.axis && s.direction == control.direction) return s.name;
  return padAxisName(control.axis);
}

std::optional<PadControl> padControlFromName(std::string_view name) {
  // "LeftStick" is a button while "LeftStickLeft" is a direction; since whole names are compared,
  // trying buttons first cannot swallow the longer one.
  if (auto b = padButtonFromName(name)) return PadControl::of(*b);
  for (const auto& s : kStickDirections)
    if (same(name, s.name)) return PadControl::of(s.axis, s.direction);
  // Of the plain axis names only the triggers' are accepted. "LeftX" gives nothing, because it
  // does not say which side of the stick is meant.
  if (same(name, "LeftTrigger")) return PadControl::of(PadAxis::LeftTrigger);
  if (same(name, "RightTrigger")) return PadControl::of(PadAxis::RightTrigger);
  return std::nullopt;
}

}  // namespace engine
