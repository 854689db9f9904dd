// Every key of the saved-state store that the game reads or writes, with its type and what a
// missing key reads as. Components name keys only through these constants, so a key is spelt in
// one place and always read with the type it is written with.
#pragma once

#include <string>

namespace game {

struct IntKey {
  const char* name;
  int def;
};
struct FloatKey {
  const char* name;
  float def;
};
struct StringKey {
  const char* name;
  const char* def;
};

// String flags hold this value for true; anything else, "Yes" included, is false.
inline constexpr const char* kYes = "yes";

namespace keys {

// Progress.
inline constexpr IntKey kCoins{"coins", 0};
inline constexpr IntKey kCurrentCar{"CurrentCar", 0};
inline constexpr IntKey kUnlockLevelMode1{"unlocklevelmode1", 0};
inline constexpr IntKey kUnlockLevelMode2{"unlocklevelmode2", 0};
inline constexpr StringKey kUnlockCar1{"UnlockCar1", ""};
inline constexpr StringKey kUnlockCar2{"UnlockCar2", ""};

// What the menu hands to a level scene.
inline constexpr StringKey kGameMode{"GameMode", ""};
inline constexpr IntKey kSelectedLevelMode1{"selectedlevelmode1", 0};
inline constexpr IntKey kSelectedLevelMode2{"selectedlevelmode2", 0};

// Per level attempt.
inline constexpr IntKey kFailedChance{"failedchance", 0};
inline constexpr IntKey kSetCheck{"setcheck", 0};
inline constexpr IntKey kTimeCounter{"timecounter", 0};

// Settings.
inline constexpr FloatKey kMusicVolume{"MusicVolume", 0.0f};
inline constexpr FloatKey kSoundVolume{"SoundVolume", 0.0f};
inline constexpr StringKey kPrivacyAccepted{"PrivacyAccepted", ""};
// The camera the player drives with: 0 chase, 1 close chase, 2 bonnet, 3 top-down.
inline constexpr IntKey kCameraView{"CameraView", 0};
// The player's controls, as InputActions::save writes them; empty: the defaults.
inline constexpr StringKey kInputBindings{"InputBindings", ""};
// 1: the best finished run of a level rides along as a ghost; 0: no ghost.
inline constexpr IntKey kShowGhost{"ShowGhost", 1};

// Launch markers.
inline constexpr StringKey kFirstCutscene{"firstcutscene", ""};
inline constexpr IntKey kCutScene{"CutScene", 0};
inline constexpr IntKey kAfter2{"After2", 0};
inline constexpr StringKey kFromSplash{"fromsplash", ""};
inline constexpr IntKey kAppLaunchCount{"appLaunchCount", 0};

// Best time of each level, in seconds of the level clock from the start to the finish: written on
// the level's first finish and lowered only by a faster one; missing until then. One key per
// level: "besttimemode1_0" .. "besttimemode1_14" and "besttimemode2_0" .. "besttimemode2_9".
inline std::string bestTimeKey(int mode, int level) {
  return "besttimemode" + std::to_string(mode) + "_" + std::to_string(level);
}

// Banner holders.
inline constexpr IntKey kNetworkOffInGame{"Network-Off-InGame", 0};
inline constexpr IntKey kNetworkOffFromSplash{"Network-Off-From Splash", 0};

}  // namespace keys

// The two game modes as "GameMode" holds them.
inline constexpr const char* kMode1 = "Mode1";
inline constexpr const char* kMode2 = "Mode2";

}  // namespace game
