/*
 * Judges an asset path by its text alone, without touching the disk, and returns the first
 * objection found or an empty string.
 */
#include "engine/data/asset_path.h"

#include <filesystem>

namespace engine {

std::string assetPathProblem(const std::string& path) {
  if (path.empty()) return "an empty asset path";
  std::filesystem::path p(path);
  if (p.is_absolute() || p.has_root_name() || p.has_root_directory() || path.front() == '/' ||
      path.front() == '\\') {
    return "asset path '" + path + "' must be relative to the asset folder";
  }
  // Compares whole parts: "a/../b" is refused, while a file named "..b" passes.
  for (const auto& part : p) {
    if (part == "..") return "asset path '" + path + "' may not leave the asset folder";
  }
  if (path.find('\\') != std::string::npos) {
    return "asset path '" + path + "' must use '/' separators";
  }
  return {};
}

}  // namespace engine
