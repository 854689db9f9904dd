// The engine's diagnostic log: info and error lines to stderr, to a file in the data folder and
// to an in-memory ring that tests and the scenario driver read. The player never sees it.
// Every line on stderr and in the file has one form, "2024-06-01 12:00:00.123 info text"; the
// file is rotated so the log never takes more than about (kFileKeep + 1) x kFileMaxBytes.
#pragma once

#include <cstddef>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

namespace spdlog {
class logger;
namespace sinks {
class sink;
}
}  // namespace spdlog

namespace engine {

enum class LogLevel { Info, Error };

struct LogLine {
  LogLevel level;
  std::string text;
};

class Log {
 public:
  // Lines kept in memory; older ones fall out, but the running count keeps going.
  static constexpr std::size_t kRingCapacity = 200000;
  // The file starts afresh past this size; the ones before it are kept as NAME.1.log, NAME.2.log.
  static constexpr std::size_t kFileMaxBytes = std::size_t{1024} * 1024;
  static constexpr std::size_t kFileKeep = 2;
  // The line form, as spdlog spells it.
  static constexpr const char* kLinePattern = "%Y-%m-%d %H:%M:%S.%e %l %v";

  Log();
  ~Log();

  void info(std::string_view text);
  void error(std::string_view text);
  template <class... A>
  void infof(fmt::format_string<A...> f, A&&... a) {
    info(fmt::format(f, std::forward<A>(a)...));
  }
  template <class... A>
  void errorf(fmt::format_string<A...> f, A&&... a) {
    error(fmt::format(f, std::forward<A>(a)...));
  }

  void setStderr(bool on);
  // Appends to FILE, rotating it past `maxBytes`; returns false (and says so on the log) when it
  // cannot be opened.
  bool openFile(const std::filesystem::path& file, std::size_t maxBytes = kFileMaxBytes,
                std::size_t keep = kFileKeep);

  // Number of lines ever written; a mark for "since then" questions.
  std::size_t lineCount() const;
  // Lines written since `mark` that are still in the ring.
  std::vector<LogLine> linesSince(std::size_t mark) const;
  std::size_t countContaining(std::string_view text, std::size_t since = 0) const;
  bool contains(std::string_view text, std::size_t since = 0) const {
    return countContaining(text, since) > 0;
  }
  void clearRing();

 private:
  void write(LogLevel level, std::string_view text);
  void addSink(std::shared_ptr<spdlog::sinks::sink> sink);

  mutable std::mutex mutex_;
  std::deque<LogLine> ring_;
  std::size_t total_ = 0;
  std::shared_ptr<spdlog::logger> logger_;
};

}  // namespace engine
