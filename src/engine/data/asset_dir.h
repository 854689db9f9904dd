// Where the game's read-only files (scenes, sounds, settings for packagers) are. Nothing about the
// place is built into the program: it is found when the game starts, so an installed copy can be
// moved to another prefix and a build tree runs as it is.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace engine {

// Points the game at an asset folder of the player's or packager's choosing.
inline constexpr const char* kAssetDirVariable = "RIGWAY_ASSET_DIR";

// The folder the running program lives in; empty when the system cannot say.
std::filesystem::path programDir();

// Where to look beside a program in PROGRAM_DIR, in order: an installed copy keeps its assets in
// ../share/rigway, a build tree or an unpacked bundle in ./assets, and the test and benchmark
// programs, one folder below the game's own, in ../assets.
std::vector<std::filesystem::path> assetDirCandidates(const std::filesystem::path& programDir);

// Whether DIR holds the game's assets (its scene catalogue is the one file every run needs).
bool looksLikeAssetDir(const std::filesystem::path& dir);

// CHOSEN when non-empty (--asset-dir), else $RIGWAY_ASSET_DIR when set, else the first of the
// candidates beside the program that holds the assets. A folder the player named that holds no
// assets is an error rather than a quiet fall-back. Empty with `error` saying what was tried.
std::filesystem::path findAssetDir(const std::string& chosen, std::string& error);

// The folder findAssetDir("") gives, looked up once; empty when there is none. For defaults of
// classes that tests and tools make without a runtime.
const std::filesystem::path& defaultAssetDir();

}  // namespace engine
