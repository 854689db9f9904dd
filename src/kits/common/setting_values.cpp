/*
 * Turns setting text into numbers, flags and lists, and accepts a value only when the whole text
 * fits. The numeric parsers work on a local and assign the result last, which keeps the earlier
 * setting when a text is refused. Seconds and fractions add their ranges to one shared number
 * parser, and a list sends each word through the whole-number parser.
 */
#include "kits/common/setting_values.h"

#include <charconv>
#include <cmath>
#include <sstream>

namespace kits {

namespace {

bool parseNumber(const std::string& text, double& out) {
  double value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Parsing stops at the first character that does not fit, so "1.5s" yields 1.5 but is refused
  // for the leftover "s".
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return false;
  // The parser also reads "inf" and "nan", and a NaN would slip through the callers' range
  // comparisons.
  if (!std::isfinite(value)) return false;
  out = value;
  return true;
}

}  // namespace

bool parseSeconds(const std::string& text, double& out) {
  double value;
  if (!parseNumber(text, value) || value < 0) return false;
  out = value;
  return true;
}

bool parseFraction(const std::string& text, double& out) {
  double value;
  if (!parseNumber(text, value) || value < 0 || value > 1) return false;
  out = value;
  return true;
}

bool parseFlag(const std::string& text, bool& out) {
  if (text == "true" || text == "yes" || text == "on" || text == "1") {
    out = true;
    return true;
  }
  if (text == "false" || text == "no" || text == "off" || text == "0") {
    out = false;
    return true;
  }
  return false;
}

bool parseWhole(const std::string& text, int& out) {
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return false;
  out = value;
  return true;
}

bool parseWholeList(const std::string& text, std::vector<int>& out) {
  std::istringstream words(text);
  std::vector<int> values;
  std::string word;
  while (words >> word) {
    int value;
    if (!parseWhole(word, value)) return false;
    values.push_back(value);
  }
  if (values.empty()) return false;
  out = std::move(values);
  return true;
}

}  // namespace kits
