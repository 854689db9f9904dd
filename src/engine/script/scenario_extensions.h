// Scenario commands, expectation kinds and `config` keys that a module adds from a file of its
// own, by the engine's script module, a kit or the game, without touching the driver's tables:
//
//   namespace {
//   std::string checkHonk(const engine::ScenarioWords& w) {
//     return w.size() == 2 ? "" : "expected honk SECONDS";
//   }
//   std::string runHonk(engine::ScenarioContext& s, const engine::ScenarioCommand& c) {
//     ... s.world() ..., s.runFor(...);
//     return {};  // or what went wrong, for the FAIL line
//   }
//   }  // namespace
//   RIGWAY_SCENARIO_COMMAND("honk", checkHonk, runHonk)
//
// The syntax check runs when the file is read, before anything plays; the handler when its line
// comes. An expectation kind (`expect KIND ...`, also usable in `waitfor`) gets the words from its
// kind on and answers with an ExpectOutcome. A `config` key gets the World and the value's text;
// a key registered as "remote.*" stands for every key that starts "remote." and has more after
// it, with the whole key as the setting's `key` argument (a key registered in full wins).
// The libraries are linked whole, so a registration in a file nothing else calls still counts.
#pragma once

#include <cstddef>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/script/scenario_command.h"
#include "engine/script/scenario_expect.h"

namespace engine {

class ScenarioHost;
class ScenarioInputFeed;
class ScenarioRefs;
class World;

using ScenarioWords = std::vector<std::string>;

// What a command's handler may use of the running scenario.
class ScenarioContext {
 public:
  virtual ScenarioHost& host() = 0;
  World& world();
  virtual std::ostream& out() = 0;
  // The keys and touches of the coming frames.
  virtual ScenarioInputFeed& feed() = 0;
  // One frame with the scripted input that is due; then `count` frames; then frames of the fixed
  // time until that much unscaled time has passed. Each stops early once the run is over.
  virtual void frame() = 0;
  virtual void runFrames(long count) = 0;
  virtual void runFor(double seconds) = 0;
  // One frame of `seconds` instead of the fixed time (a replay's recorded frames).
  virtual void frameOf(double seconds) = 0;
  // Ends the run after this command; the summary line still follows.
  virtual void stop() = 0;
  virtual double dt() const = 0;
  // Where "since launch" begins in the log, for the log questions.
  virtual std::size_t logMark() const = 0;

 protected:
  ~ScenarioContext() = default;
};

// What an expectation may look at.
struct ScenarioProbe {
  ScenarioHost& host;
  const ScenarioRefs& refs;
  std::size_t logMark;
  World& world() const;
};

struct ScenarioCommandKind {
  std::string verb;
  // Empty when the words (verb first) are well formed, else what is wrong.
  std::function<std::string(const ScenarioWords&)> check;
  // Empty when done, else what went wrong.
  std::function<std::string(ScenarioContext&, const ScenarioCommand&)> run;
};

struct ScenarioExpectationKind {
  std::string kind;
  // The words from the kind on ("expect" and waitfor's time left out).
  std::function<std::string(const ScenarioWords&)> check;
  std::function<ExpectOutcome(const ScenarioProbe&, const ScenarioWords&)> evaluate;
};

struct ScenarioSetting {
  std::string key;
  // Empty when the value was taken, else why not.
  std::function<std::string(World&, const std::string& value)> apply;
  // For a family of keys ("remote.*"): gets the key as the scenario wrote it. Used instead of
  // `apply` when set.
  std::function<std::string(World&, const std::string& key, const std::string& value)> applyKey;
};

class ScenarioExtensions {
 public:
  // Each returns true, so that it can initialise a file-level constant. A second registration
  // of a name does not replace the first: the name becomes unusable and says why.
  static bool addCommand(ScenarioCommandKind kind);
  static bool addExpectation(ScenarioExpectationKind kind);
  static bool addSetting(ScenarioSetting setting);

  static const ScenarioCommandKind* command(const std::string& verb);
  static const ScenarioExpectationKind* expectation(const std::string& kind);
  static const ScenarioSetting* setting(const std::string& key);
  // Names registered more than once, as "command X", "expectation Y" or "setting Z".
  static std::vector<std::string> conflicts();
  static std::vector<std::string> settingKeys();
  static std::vector<std::string> commandVerbs();
  static std::vector<std::string> expectationKinds();
};

}  // namespace engine

#define RIGWAY_SCENARIO_JOIN2(a, b) a##b
#define RIGWAY_SCENARIO_JOIN(a, b) RIGWAY_SCENARIO_JOIN2(a, b)
#define RIGWAY_SCENARIO_REGISTRATION(call)                                                     \
  namespace {                                                                                  \
  [[maybe_unused]] const bool RIGWAY_SCENARIO_JOIN(rigwayScenarioRegistered, __LINE__) = call; \
  }

#define RIGWAY_SCENARIO_COMMAND(verb, check, run) \
  RIGWAY_SCENARIO_REGISTRATION(::engine::ScenarioExtensions::addCommand({verb, check, run}))
#define RIGWAY_SCENARIO_EXPECTATION(kind, check, evaluate) \
  RIGWAY_SCENARIO_REGISTRATION(                            \
      ::engine::ScenarioExtensions::addExpectation({kind, check, evaluate}))
#define RIGWAY_SCENARIO_SETTING(key, apply) \
  RIGWAY_SCENARIO_REGISTRATION(::engine::ScenarioExtensions::addSetting({key, apply, {}}))
#define RIGWAY_SCENARIO_SETTING_FAMILY(key, applyKey) \
  RIGWAY_SCENARIO_REGISTRATION(::engine::ScenarioExtensions::addSetting({key, {}, applyKey}))
