// The names by which scenes and models refer to the game's files: relative to the asset folder,
// with '/' separators, never leaving it. One check for every kind of asset, so a scene file cannot
// make the game read elsewhere on disk.
#pragma once

#include <string>

namespace engine {

// Empty when `path` may be served from the asset folder, else why not.
std::string assetPathProblem(const std::string& path);

}  // namespace engine
