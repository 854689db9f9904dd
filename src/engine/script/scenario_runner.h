// Plays a scenario file against the game: runs its commands in order, steps frames of a fixed
// time for `wait`, `frames`, `waitfor` and `drag`, feeds the scripted keys and touches into the
// input at the start of each frame, and keeps the score of the expectations. A failed expectation
// or an impossible command prints `FAIL FILE:LINE: ...` and the run goes on; the last line is
// `scenario: N passed, M failed`.
#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <ostream>
#include <string>
#include <string_view>

#include "engine/script/scenario_actions.h"
#include "engine/script/scenario_command.h"
#include "engine/script/scenario_extensions.h"
#include "engine/script/scenario_input_feed.h"
#include "engine/script/scenario_script.h"

namespace engine {

class ScenarioHost;

struct ScenarioResult {
  int passed = 0;
  int failed = 0;
  // 0 when nothing failed, 1 when something did, 2 when the file does not parse.
  int exitCode = 0;
};

class ScenarioRunner : public ScenarioContext {
 public:
  static constexpr double kDefaultDt = 1.0 / 60.0;
  static constexpr int kFailedExit = 1;
  static constexpr int kParseErrorExit = 2;

  ScenarioRunner(ScenarioHost& host, std::ostream& out, double dt = kDefaultDt);

  ScenarioResult runFile(const std::filesystem::path& file);
  ScenarioResult runText(std::string_view text, const std::string& fileName);
  ScenarioResult run(const ScenarioScript& script);

  // Prints each command, with the game time it starts at, before running it.
  void setVerbose(bool on) { verbose_ = on; }

  // What a command's handler may use (ScenarioContext).
  ScenarioHost& host() override { return host_; }
  std::ostream& out() override { return out_; }
  ScenarioInputFeed& feed() override { return feed_; }
  // One frame with the scripted input that is due.
  void frame() override;
  void runFrames(long count) override;
  // Frames of the fixed time until `seconds` of unscaled time have gone by.
  void runFor(double seconds) override;
  void frameOf(double seconds) override;
  void stop() override { quit_ = true; }
  double dt() const override { return dt_; }
  std::size_t logMark() const override { return logMark_; }

 private:
  using Handler = std::string (ScenarioRunner::*)(const ScenarioCommand&);
  static const std::map<std::string, Handler>& handlers();

  void execute(const ScenarioCommand& c);
  void fail(const ScenarioCommand& c, const std::string& message);
  // A built-in command's handler, else a registered one's; "unknown command" when neither.
  std::string dispatch(const ScenarioCommand& c);

  std::string expectCommand(const ScenarioCommand& c);
  std::string waitforCommand(const ScenarioCommand& c);
  std::string prefCommand(const ScenarioCommand& c);
  std::string networkCommand(const ScenarioCommand& c);
  std::string configCommand(const ScenarioCommand& c);
  std::string launchCommand(const ScenarioCommand& c);
  std::string loadCommand(const ScenarioCommand& c);
  std::string waitCommand(const ScenarioCommand& c);
  std::string framesCommand(const ScenarioCommand& c);
  std::string keyCommand(const ScenarioCommand& c);
  std::string dragCommand(const ScenarioCommand& c);
  std::string adcallsCommand(const ScenarioCommand& c);
  std::string dumpCommand(const ScenarioCommand& c);
  std::string screenshotCommand(const ScenarioCommand& c);
  std::string quitCommand(const ScenarioCommand& c);
  std::string tapCommand(const ScenarioCommand& c) { return actions_.tap(c); }
  std::string callCommand(const ScenarioCommand& c) { return actions_.call(c); }
  std::string slideCommand(const ScenarioCommand& c) { return actions_.slide(c); }
  std::string setCommand(const ScenarioCommand& c) { return actions_.set(c); }
  std::string driveCommand(const ScenarioCommand& c) { return actions_.drive(c); }
  std::string teleportCommand(const ScenarioCommand& c) { return actions_.teleport(c); }

  ScenarioHost& host_;
  std::ostream& out_;
  bool verbose_ = false;
  double dt_;
  ScenarioActions actions_;
  ScenarioInputFeed feed_;
  std::string fileName_;
  std::size_t logMark_ = 0;
  int passed_ = 0;
  int failed_ = 0;
  bool quit_ = false;
};

}  // namespace engine
