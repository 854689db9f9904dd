#include "engine/store/data_dir.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace engine {

namespace {

std::string envValue(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

std::filesystem::path homeFolder() {
  std::string home = envValue("HOME");
  if (!home.empty()) return home;
  // Services and some launchers start us without HOME; the user database still knows it.
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* found = nullptr;
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
      found->pw_dir && *found->pw_dir)
    return found->pw_dir;
  // Nothing else to go on: the working folder is at least somewhere the player can find it.
  return ".";
}

}  // namespace

std::filesystem::path resolveDataDir(const std::string& cliDataDir) {
  if (!cliDataDir.empty()) return cliDataDir;
  // The XDG rules say a relative value is invalid and to be ignored; it would otherwise
  // depend on the folder the game happened to be started from.
  std::filesystem::path xdg = envValue("XDG_DATA_HOME");
  if (!xdg.empty() && xdg.is_absolute()) return xdg / "rigway";
  return homeFolder() / ".local" / "share" / "rigway";
}

}  // namespace engine
