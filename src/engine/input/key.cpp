/*
 * Translates between key names and Key values through one table indexed by the enum. Reading scans
 * the canonical names first and a short alias list second, both without regard to letter case, and
 * gives an empty optional when nothing matches. Writing indexes the table directly, so the two
 * directions agree only while table and enum keep the same order.
 */
#include "engine/input/key.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <utility>

namespace engine {
namespace {

// Indexed by Key; the order must follow the enum.
// clang-format off
constexpr std::array<const char*, kKeyCount> kNames = {
    "Unknown",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
    "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "Space", "Return", "Escape", "Tab", "Backspace",
    "Up", "Down", "Left", "Right",
    "LeftShift", "RightShift", "LeftCtrl", "RightCtrl",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12"};
// clang-format on

// Other spellings people write in scene files and scripts.
constexpr std::array<std::pair<const char*, Key>, 5> kAliases = {{{"Enter", Key::Return},
                                                                  {"Shift", Key::LeftShift},
                                                                  {"Ctrl", Key::LeftCtrl},
                                                                  {"Control", Key::LeftCtrl},
                                                                  {"Esc", Key::Escape}}};

// The sizes are compared first because std::equal takes no end for its second range. The casts
// matter because std::tolower is undefined for the negative values a plain char may hold.
bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace

std::optional<Key> keyFromName(std::string_view name) {
  if (name.empty()) return std::nullopt;
  // "Num3" is accepted as well as "3", so keyName's enum-like spelling is never a surprise.
  if (name.size() == 4 && equalsIgnoringCase(name.substr(0, 3), "num") &&
      std::isdigit(static_cast<unsigned char>(name[3]))) {
    // "Num3" becomes "3", which matches entry 30, the value of Key::Num3. "Num12" has five
    // characters, so it is left alone and finds no match.
    name = name.substr(3);
  }
  // Starts at 1 so that the text "Unknown" is refused instead of being read as a key.
  for (int i = 1; i < kKeyCount; ++i) {
    if (equalsIgnoringCase(name, kNames[i])) return static_cast<Key>(i);
  }
  for (const auto& [alias, key] : kAliases) {
    if (equalsIgnoringCase(name, alias)) return key;
  }
  return std::nullopt;
}

const char* keyName(Key key) {
  int i = static_cast<int>(key);
  // A number cast to Key from outside the enum gets "Unknown" instead of indexing past the table.
  return i >= 0 && i < kKeyCount ? kNames[i] : kNames[0];
}

}  // namespace engine
