// Where the game keeps what it saves: the --data-dir folder when one is given, else the
// desktop's usual place for program data.
#pragma once

#include <filesystem>
#include <string>

namespace engine {

// CLI_DATA_DIR when non-empty; else $XDG_DATA_HOME/rigway when that is an absolute path; else
// $HOME/.local/share/rigway (the home folder from the user database when HOME is unset).
std::filesystem::path resolveDataDir(const std::string& cliDataDir);

}  // namespace engine
