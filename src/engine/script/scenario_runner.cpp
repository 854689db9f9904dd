/*
 * Runs a parsed scenario command by command, looking each verb up in a table of member handlers. A
 * handler hands back an empty string on success or a message, which execute() turns into a FAIL
 * line. Checks of expectations score themselves and return empty, so that a miss is counted once.
 * Frames that handlers step here pass through frameOf(), which delivers the scripted input and
 * notices a closed host. quit_ is the shared stop signal, read by the command loop and the waiting
 * loops.
 */
#include "engine/script/scenario_runner.h"

#include <fmt/format.h>

#include <cmath>
#include <exception>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/script/scenario_dump.h"
#include "engine/script/scenario_expect.h"
#include "engine/script/scenario_host.h"
#include "engine/script/scenario_refs.h"
#include "engine/script/scenario_syntax.h"
#include "engine/store/store.h"

namespace engine {
namespace {

// Time sums of a fixed frame drift; a wait of exactly N frames must not run N + 1.
constexpr double kTimeSlack = 1e-9;

// Ignores the verdict of the parse, since the syntax check has already refused a command whose
// number is malformed.
double number(const std::string& text) {
  double d = 0;
  ScenarioSyntax::number(text, d);
  return d;
}

// A text that does not parse leaves the 0 in place, as from_chars writes nothing on failure.
int integer(const std::string& text) {
  int i = 0;
  ScenarioSyntax::integer(text, i);
  return i;
}

}  // namespace

// A step of zero or less falls back to the default: the waiting loops advance by dt_ and would
// never end, and a drag divides by it.
ScenarioRunner::ScenarioRunner(ScenarioHost& host, std::ostream& out, double dt)
    : host_(host), out_(out), dt_(dt > 0 ? dt : kDefaultDt), actions_(host) {}

// The verbs here mirror the checkers' table in scenario_syntax.cpp. One added only here is refused
// while parsing, and one added only there ends as "unknown command" when it runs.
const std::map<std::string, ScenarioRunner::Handler>& ScenarioRunner::handlers() {
  static const std::map<std::string, Handler> table = {
      {"expect", &ScenarioRunner::expectCommand},
      {"waitfor", &ScenarioRunner::waitforCommand},
      {"pref", &ScenarioRunner::prefCommand},
      {"network", &ScenarioRunner::networkCommand},
      {"config", &ScenarioRunner::configCommand},
      {"launch", &ScenarioRunner::launchCommand},
      {"load", &ScenarioRunner::loadCommand},
      {"wait", &ScenarioRunner::waitCommand},
      {"frames", &ScenarioRunner::framesCommand},
      {"key", &ScenarioRunner::keyCommand},
      {"drag", &ScenarioRunner::dragCommand},
      {"adcalls", &ScenarioRunner::adcallsCommand},
      {"dump", &ScenarioRunner::dumpCommand},
      {"screenshot", &ScenarioRunner::screenshotCommand},
      {"quit", &ScenarioRunner::quitCommand},
      {"tap", &ScenarioRunner::tapCommand},
      {"call", &ScenarioRunner::callCommand},
      {"slide", &ScenarioRunner::slideCommand},
      {"set", &ScenarioRunner::setCommand},
      {"drive", &ScenarioRunner::driveCommand},
      {"teleport", &ScenarioRunner::teleportCommand},
  };
  return table;
}

// A file that does not parse runs none of its commands and prints no summary line, only the error.
ScenarioResult ScenarioRunner::runFile(const std::filesystem::path& file) {
  ScenarioScript script;
  std::string error;
  if (!ScenarioScript::parseFile(file, script, error)) {
    out_ << error << "\n";
    return {0, 0, kParseErrorExit};
  }
  return run(script);
}

ScenarioResult ScenarioRunner::runText(std::string_view text, const std::string& fileName) {
  ScenarioScript script;
  std::string error;
  if (!ScenarioScript::parse(text, fileName, script, error)) {
    out_ << error << "\n";
    return {0, 0, kParseErrorExit};
  }
  return run(script);
}

// Score and quit flag start afresh, but logMark_ and feed_ carry over when one runner plays
// several scripts. Stopping early still prints the summary, and the exit code reflects the
// failures up to then.
ScenarioResult ScenarioRunner::run(const ScenarioScript& script) {
  fileName_ = script.fileName();
  passed_ = failed_ = 0;
  quit_ = false;
  for (const ScenarioCommand& c : script.commands()) {
    if (quit_) break;
    execute(c);
  }
  out_ << "scenario: " << passed_ << " passed, " << failed_ << " failed" << std::endl;
  return {passed_, failed_, failed_ == 0 ? 0 : kFailedExit};
}

// The verbose line is flushed before the command starts, so a crash leaves the culprit as the last
// line shown. A std::exception costs one failure and the next command still runs.
void ScenarioRunner::execute(const ScenarioCommand& c) {
  if (verbose_)
    out_ << fmt::format("[{:7.2f} s] {}:{}: {}", host_.world().clock().unscaledTime, fileName_,
                        c.line, c.text())
         << std::endl;
  std::string error;
  try {
    error = dispatch(c);
  } catch (const std::exception& e) {
    error = std::string("stopped by an exception: ") + e.what();
  }
  if (!error.empty()) fail(c, c.text() + ": " + error);
}

std::string ScenarioRunner::dispatch(const ScenarioCommand& c) {
  if (auto it = handlers().find(c.verb()); it != handlers().end()) return (this->*(it->second))(c);
  if (const auto* added = ScenarioExtensions::command(c.verb())) return added->run(*this, c);
  return "unknown command";
}

void ScenarioRunner::fail(const ScenarioCommand& c, const std::string& message) {
  ++failed_;
  out_ << "FAIL " << fileName_ << ":" << c.line << ": " << message << std::endl;
}

void ScenarioRunner::frame() {
  frameOf(dt_);
}

// The order matters: scripted input goes in after beginFrame() and before the step, so the game
// can read it in this very frame. A world without input is still stepped.
void ScenarioRunner::frameOf(double seconds) {
  World& world = host_.world();
  if (Input* input = world.service<Input>()) {
    input->beginFrame();
    feed_.feed(*input);
  }
  host_.stepFrame(seconds);
  if (host_.closed()) quit_ = true;
}

void ScenarioRunner::runFrames(long count) {
  for (long i = 0; i < count && !quit_; ++i)
    frame();
}

// A time between two frames rounds up: with steps of 1/60 s, 0.02 s runs two frames, at t = 0 and
// t = 0.0167. Zero runs none.
void ScenarioRunner::runFor(double seconds) {
  for (double t = 0; t + kTimeSlack < seconds && !quit_; t += dt_)
    frame();
}

// Returns empty even for a miss, because fail() has already counted it and a message would make
// execute() count it again.
std::string ScenarioRunner::expectCommand(const ScenarioCommand& c) {
  ScenarioRefs refs(host_.world());
  ScenarioExpect expect(host_, refs);
  ExpectOutcome r = expect.check({c.words.begin() + 1, c.words.end()}, logMark_);
  if (r.ok)
    ++passed_;
  else
    fail(c, "expected " + r.expected + ", got " + r.got);
  return {};
}

// The expectation is tried before any frame, so one that already holds passes at once and a limit
// of 0 means a single try. The word "expect" after the time is optional.
std::string ScenarioRunner::waitforCommand(const ScenarioCommand& c) {
  double limit = number(c.at(1));
  std::size_t first = c.at(2) == "expect" ? 3 : 2;
  std::vector<std::string> e(c.words.begin() + static_cast<std::ptrdiff_t>(first), c.words.end());
  // References are resolved anew for each try, so that none is held across a frame that may have
  // changed the world.
  auto check = [&] {
    ScenarioRefs refs(host_.world());
    return ScenarioExpect(host_, refs).check(e, logMark_);
  };
  ExpectOutcome r = check();
  for (double t = 0; !r.ok && t + kTimeSlack < limit && !quit_; t += dt_) {
    frame();
    r = check();
  }
  if (r.ok)
    ++passed_;
  else
    fail(c, "expected " + r.expected + " within " + c.at(1) + " s, got " + r.got);
  return {};
}

std::string ScenarioRunner::prefCommand(const ScenarioCommand& c) {
  Store* store = host_.world().service<Store>();
  if (!store) return "there is no saved-state store";
  const std::string& key = c.at(2);
  const std::string& type = c.at(3);
  if (type == "int")
    store->setInt(key, integer(c.at(4)));
  else if (type == "float")
    store->setFloat(key, static_cast<float>(number(c.at(4))));
  else
    store->setString(key, c.at(4));
  return {};
}

std::string ScenarioRunner::networkCommand(const ScenarioCommand& c) {
  host_.setNetwork(c.at(1) == "on");
  return {};
}

std::string ScenarioRunner::configCommand(const ScenarioCommand& c) {
  // A key that a kit or the game registered beside its own settings, else the host's own.
  if (const auto* setting = ScenarioExtensions::setting(c.at(1)))
    return setting->applyKey ? setting->applyKey(host_.world(), c.at(1), c.at(2))
                             : setting->apply(host_.world(), c.at(2));
  std::string error;
  // An empty string would read as success, so a refusal without a reason gets a word of its own;
  // launch and screenshot do likewise.
  if (!host_.config(c.at(1), c.at(2), error)) return error.empty() ? "refused" : error;
  return {};
}

std::string ScenarioRunner::launchCommand(const ScenarioCommand& c) {
  int index = c.size() > 1 ? integer(c.at(1)) : 0;
  // Whatever the launch itself logs or asks of the ads counts as "since launch".
  host_.clearAdCalls();
  logMark_ = host_.world().log().lineCount();
  std::string error;
  if (!host_.launch(index, error)) return error.empty() ? "the scene did not start" : error;
  return {};
}

// With three scenes, indices 0 to 2 pass. When the world has no scene source, only a negative
// index is caught here.
std::string ScenarioRunner::loadCommand(const ScenarioCommand& c) {
  World& world = host_.world();
  int index = integer(c.at(1));
  SceneSource* source = world.sceneSource();
  if (index < 0 || (source && index >= source->sceneCount()))
    return "there is no scene with build index " + c.at(1);
  world.loadScene(index);
  return {};
}

std::string ScenarioRunner::waitCommand(const ScenarioCommand& c) {
  runFor(number(c.at(1)));
  return {};
}

std::string ScenarioRunner::framesCommand(const ScenarioCommand& c) {
  runFrames(integer(c.at(1)));
  return {};
}

// Steps no frame: the key waits in feed_ until a later command runs one.
std::string ScenarioRunner::keyCommand(const ScenarioCommand& c) {
  if (!host_.world().service<Input>()) return "the game has no input";
  Key key = keyFromName(c.at(2)).value_or(Key::Unknown);
  if (c.at(1) == "press")
    feed_.press(key);
  else if (c.at(1) == "down")
    feed_.down(key);
  else
    feed_.up(key);
  return {};
}

std::string ScenarioRunner::dragCommand(const ScenarioCommand& c) {
  if (!host_.world().service<Input>()) return "the game has no input";
  Vec2 from{static_cast<float>(number(c.at(1))), static_cast<float>(number(c.at(2)))};
  Vec2 to{static_cast<float>(number(c.at(3))), static_cast<float>(number(c.at(4)))};
  // Half a second at 1/60 s gives 30 moves, 32 frames with those of touch down and up. The minimum
  // of one keeps the division below valid for a time of 0.
  long steps = std::max(1L, std::lround(number(c.at(5)) / dt_));
  feed_.touchDown(0, from);
  frame();
  for (long i = 1; i <= steps; ++i) {
    float f = static_cast<float>(i) / static_cast<float>(steps);
    feed_.touchMove(0, from + (to - from) * f);
    frame();
  }
  feed_.touchUp(0, to);
  frame();
  return {};
}

std::string ScenarioRunner::adcallsCommand(const ScenarioCommand&) {
  host_.clearAdCalls();
  return {};
}

std::string ScenarioRunner::dumpCommand(const ScenarioCommand& c) {
  World& world = host_.world();
  if (c.at(1) == "prefs")
    ScenarioDump::prefs(world, out_);
  else if (c.at(1) == "tree")
    ScenarioDump::tree(world, out_);
  else
    ScenarioDump::log(world, logMark_, out_);
  return {};
}

// A headless run skips the picture without a failure, so the same scenario can pass with or
// without a window.
std::string ScenarioRunner::screenshotCommand(const ScenarioCommand& c) {
  if (!host_.windowed()) {
    out_ << "screenshot " << c.at(1) << " skipped: headless run\n";
    return {};
  }
  std::string error;
  if (!host_.screenshot(c.at(1), error)) return error.empty() ? "no picture taken" : error;
  return {};
}

std::string ScenarioRunner::quitCommand(const ScenarioCommand&) {
  quit_ = true;
  return {};
}

}  // namespace engine
