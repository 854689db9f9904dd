// Reading the values of the kits' settings as a scenario's `config` line or a settings file
// gives them: seconds, fractions, on/off words and lists of whole numbers. Each returns false
// and leaves `out` alone when the text is not such a value.
#pragma once

#include <string>
#include <vector>

namespace kits {

// What a kit made of a `config KEY VALUE` line: not its key, taken, or its key with a bad value.
enum class SettingOutcome { NotMine, Applied, Rejected };

bool parseSeconds(const std::string& text, double& out);
// A number from 0 to 1.
bool parseFraction(const std::string& text, double& out);
// true/false, yes/no, on/off, 1/0.
bool parseFlag(const std::string& text, bool& out);
bool parseWhole(const std::string& text, int& out);
// Whole numbers separated by blanks; at least one.
bool parseWholeList(const std::string& text, std::vector<int>& out);

}  // namespace kits
