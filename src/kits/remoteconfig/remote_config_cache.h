// The last activated remote configuration, kept in the data folder so that a run whose fetch
// fails (no network, a server that does not answer) still has the values of the last good one.
// A file that cannot be read as such values counts as no cache; the reader says why.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace kits {

using RemoteValues = std::map<std::string, std::string>;

class RemoteConfigCache {
 public:
  static constexpr const char* kFileName = "remote_config.json";

  explicit RemoteConfigCache(std::filesystem::path dir) : dir_(std::move(dir)) {}

  bool enabled() const { return !dir_.empty(); }
  std::filesystem::path file() const { return dir_ / kFileName; }

  // Nullopt when there is no cache; also when it is damaged, with `problem` set.
  std::optional<RemoteValues> read(std::string& problem) const;
  // Replaces the cache whole (a new file renamed over the old one); false with `problem` set.
  bool write(const RemoteValues& values, std::string& problem) const;

 private:
  std::filesystem::path dir_;
};

// A JSON object of parameter names and values as strings: text as it is, numbers and true/false
// as written. Nullopt with `problem` set when the text is not such an object.
std::optional<RemoteValues> parseRemoteValues(const std::string& text, std::string& problem);
std::optional<RemoteValues> readRemoteValuesFile(const std::filesystem::path& file,
                                                 std::string& problem);

}  // namespace kits
