/*
 * Finds the asset folder at run time from an explicit name, then the environment, then places
 * around the executable. Each folder passes the same test, a regular file scenes/catalogue.json.
 * Failure is an empty path plus a message, which the cached default drops.
 */
#include "engine/data/asset_dir.h"

#include <cstdlib>
#include <system_error>

namespace engine {

std::filesystem::path programDir() {
  std::error_code ec;
  // The kernel's own record of the running file: right however the program was started (a
  // relative path, a symbolic link on PATH, a desktop launcher).
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec || exe.empty()) return {};
  return exe.parent_path();
}

std::vector<std::filesystem::path> assetDirCandidates(const std::filesystem::path& programDir) {
  if (programDir.empty()) return {};
  // Normalising works on the text alone, so the folders need not exist. For /opt/game/bin the list
  // is /opt/game/share/rigway, /opt/game/bin/assets, /opt/game/assets.
  return {(programDir / ".." / "share" / "rigway").lexically_normal(), programDir / "assets",
          (programDir / ".." / "assets").lexically_normal()};
}

bool looksLikeAssetDir(const std::filesystem::path& dir) {
  std::error_code ec;
  // With an error code passed, a missing or unreadable folder gives false instead of an exception.
  return !dir.empty() && std::filesystem::is_regular_file(dir / "scenes" / "catalogue.json", ec);
}

namespace {

std::filesystem::path namedFolder(const std::string& dir, const std::string& what,
                                  std::string& error) {
  std::error_code ec;
  std::filesystem::path path = std::filesystem::absolute(dir, ec);
  if (ec) path = dir;
  if (looksLikeAssetDir(path)) return path;
  error = what + " (" + path.string() + ") holds no game assets: there is no scenes/catalogue.json";
  return {};
}

}  // namespace

std::filesystem::path findAssetDir(const std::string& chosen, std::string& error) {
  if (!chosen.empty()) return namedFolder(chosen, "--asset-dir", error);
  const char* env = std::getenv(kAssetDirVariable);
  // A variable that is set but empty counts as unset.
  if (env && *env) return namedFolder(env, kAssetDirVariable, error);
  std::filesystem::path dir = programDir();
  std::string tried;
  for (const auto& candidate : assetDirCandidates(dir)) {
    if (looksLikeAssetDir(candidate)) return candidate;
    tried += (tried.empty() ? "" : ", ") + candidate.string();
  }
  // An unknown program folder yields no candidates, so the loop above left nothing to report.
  if (dir.empty()) tried = "nowhere: the program's own folder is unknown";
  error = "cannot find the game's assets (looked in " + tried + "); set " + kAssetDirVariable +
          " or pass --asset-dir";
  return {};
}

const std::filesystem::path& defaultAssetDir() {
  // Runs on the first call only; later changes to the environment go unseen.
  static const std::filesystem::path dir = [] {
    std::string ignored;
    return findAssetDir("", ignored);
  }();
  return dir;
}

}  // namespace engine
