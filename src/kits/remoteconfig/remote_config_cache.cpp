/*
 * Turns a JSON object of parameters into a map of strings and keeps such a map on disk between
 * runs. A cache read goes through the file reader to the parser, and a write fills a side file
 * that is then renamed over the cache. Without a folder, reading finds nothing and writing
 * succeeds without touching the disk.
 */
#include "kits/remoteconfig/remote_config_cache.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

namespace kits {

std::optional<RemoteValues> parseRemoteValues(const std::string& text, std::string& problem) {
  // The last argument turns exceptions off, so bad text comes back as a discarded value.
  nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (doc.is_discarded()) {
    problem = "not valid JSON";
    return std::nullopt;
  }
  if (!doc.is_object()) {
    problem = "not a JSON object of parameters";
    return std::nullopt;
  }
  RemoteValues values;
  for (auto& [name, value] : doc.items()) {
    // Text is taken bare because dump would keep its quotes; the number 5 becomes "5" and true
    // becomes "true".
    if (value.is_string())
      values[name] = value.get<std::string>();
    else if (value.is_number() || value.is_boolean())
      values[name] = value.dump();
    else {
      // One null, array or object refuses the whole text, so no partial configuration gets out.
      problem = "parameter '" + name + "' is not a text, a number or true/false";
      return std::nullopt;
    }
  }
  return values;
}

std::optional<RemoteValues> readRemoteValuesFile(const std::filesystem::path& file,
                                                 std::string& problem) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    problem = "cannot be read";
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return parseRemoteValues(text.str(), problem);
}

std::optional<RemoteValues> RemoteConfigCache::read(std::string& problem) const {
  // Cleared first, so nullopt with an empty problem means there was no cache to read.
  problem.clear();
  if (!enabled()) return std::nullopt;
  std::error_code ec;
  if (!std::filesystem::exists(file(), ec)) return std::nullopt;
  return readRemoteValuesFile(file(), problem);
}

bool RemoteConfigCache::write(const RemoteValues& values, std::string& problem) const {
  if (!enabled()) return true;
  nlohmann::json doc = nlohmann::json::object();
  for (const auto& [name, value] : values)
    doc[name] = value;
  std::filesystem::path fresh = file();
  fresh += ".new";
  {
    std::ofstream out(fresh, std::ios::binary | std::ios::trunc);
    out << doc.dump(2) << '\n';
    // Flushing brings out buffered write errors before the rename, so a failed write leaves the
    // old cache in place.
    if (!out.flush()) {
      problem = "cannot write " + fresh.string();
      return false;
    }
  }
  std::error_code ec;
  std::filesystem::rename(fresh, file(), ec);
  if (ec) {
    problem = "cannot replace " + file().string() + ": " + ec.message();
    return false;
  }
  return true;
}

}  // namespace kits
