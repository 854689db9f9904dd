// Keyboard keys the game reads, independent of any windowing library's key codes.
#pragma once

#include <optional>
#include <string_view>

namespace engine {

// clang-format off
enum class Key {
  Unknown,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Num0, Num1, Num2, Num3, Num4, Num5, Num6, Num7, Num8, Num9,
  Space, Return, Escape, Tab, Backspace,
  Up, Down, Left, Right,
  LeftShift, RightShift, LeftCtrl, RightCtrl,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12
};
// clang-format on

// Keys are numbered 0 (Unknown) up to F12, so this many fit an array indexed by Key.
inline constexpr int kKeyCount = static_cast<int>(Key::F12) + 1;

// Accepts the names scene files and scenario scripts use: "Space", "H" or "h", "Up", "LeftShift"
// (or plain "Shift"), "F11", "Escape", "Return" or "Enter", and digits such as "1".
std::optional<Key> keyFromName(std::string_view name);

// The canonical name, the one keyFromName reads back; "Unknown" for Key::Unknown.
const char* keyName(Key key);

}  // namespace engine
