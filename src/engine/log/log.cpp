/*
 * Stores each line in a bounded memory ring and passes it to the spdlog sinks. One mutex covers
 * the ring, the running count and the sink list, so lines have the same order everywhere and sinks
 * can change while other threads log. The count numbers the lines from 0, which lets the queries
 * relate a caller's mark to what the ring still holds.
 */
#include "engine/log/log.h"

#include <vector>

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace engine {

Log::Log() {
  logger_ = std::make_shared<spdlog::logger>("rigway");
  logger_->set_level(spdlog::level::info);
  // Flushes after each info or error line, so the file is current even if the process dies soon
  // afterwards.
  logger_->flush_on(spdlog::level::info);
  setStderr(true);
}

Log::~Log() = default;

void Log::setStderr(bool on) {
  std::lock_guard lock(mutex_);
  auto& sinks = logger_->sinks();
  // Removing the old stderr sink first keeps a second setStderr(true) from printing every line
  // twice.
  std::erase_if(sinks, [](const spdlog::sink_ptr& s) {
    return dynamic_cast<spdlog::sinks::stderr_sink_mt*>(s.get()) != nullptr;
  });
  if (on) {
    auto sink = std::make_shared<spdlog::sinks::stderr_sink_mt>();
    // A logger's pattern reaches only the sinks it already has; each new one gets it here.
    sink->set_pattern(kLinePattern);
    sinks.push_back(sink);
  }
}

void Log::addSink(std::shared_ptr<spdlog::sinks::sink> sink) {
  sink->set_pattern(kLinePattern);
  std::lock_guard lock(mutex_);
  logger_->sinks().push_back(std::move(sink));
}

bool Log::openFile(const std::filesystem::path& file, std::size_t maxBytes, std::size_t keep) {
  try {
    // The sink's constructor throws when the file cannot be opened. The mutex must not be held
    // here: addSink and error each lock it, and it is not recursive.
    addSink(std::make_shared<spdlog::sinks::rotating_file_sink_mt>(file.string(), maxBytes, keep));
    return true;
  } catch (const std::exception& e) {
    error(fmt::format("cannot open the log file {}: {}", file.string(), e.what()));
    return false;
  }
}

void Log::info(std::string_view text) {
  write(LogLevel::Info, text);
}
void Log::error(std::string_view text) {
  write(LogLevel::Error, text);
}

void Log::write(LogLevel level, std::string_view text) {
  std::lock_guard lock(mutex_);
  ring_.push_back({level, std::string(text)});
  ++total_;
  if (ring_.size() > kRingCapacity) ring_.pop_front();
  // The text goes in as an argument, so braces inside it are not taken for format fields.
  logger_->log(level == LogLevel::Error ? spdlog::level::err : spdlog::level::info, "{}", text);
}

std::size_t Log::lineCount() const {
  std::lock_guard lock(mutex_);
  return total_;
}

std::vector<LogLine> Log::linesSince(std::size_t mark) const {
  std::lock_guard lock(mutex_);
  std::vector<LogLine> out;
  std::size_t first = total_ - ring_.size();
  for (std::size_t i = 0; i < ring_.size(); ++i)
    if (first + i >= mark) out.push_back(ring_[i]);
  return out;
}

std::size_t Log::countContaining(std::string_view text, std::size_t since) const {
  std::lock_guard lock(mutex_);
  std::size_t first = total_ - ring_.size();
  std::size_t n = 0;
  for (std::size_t i = 0; i < ring_.size(); ++i)
    if (first + i >= since && ring_[i].text.find(text) != std::string::npos) ++n;
  return n;
}

void Log::clearRing() {
  std::lock_guard lock(mutex_);
  // The count stays, so earlier marks remain valid: after 10 lines and a clear, the next line is
  // still number 10.
  ring_.clear();
}

}  // namespace engine
