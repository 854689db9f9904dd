// The build indices of the game's scenes: their places in the scene catalogue. The scene
// generator writes the catalogue in this order under the names beside each index
// (tools/scenegen/catalogue.py), and a test holds the two to each other.
#pragma once

namespace game::scenes {

inline constexpr int kSplash = 0;   // "splash"
inline constexpr int kMenu = 1;     // "menu"
inline constexpr int kMode1 = 2;    // "mode1": the 15 levels of mode 1
inline constexpr int kMode2 = 3;    // "mode2": the 10 stunt levels of mode 2
inline constexpr int kLoading = 4;  // "loading": the stand-alone loading screen

}  // namespace game::scenes
