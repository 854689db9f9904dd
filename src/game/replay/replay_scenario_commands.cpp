// The scenario words of replays: those a saved replay is written in (replay level, replay start,
// replay f, replay end; see replay_text.h), `replay save FILE` to keep the last attempt (a
// relative FILE goes into the data folder's replays/), `expect finishtime SECONDS [TOLERANCE]`,
// the time the attempt in play took to the finish, `expect replay same`, that the replay watched
// last in the game ended as its run did, and `expect ghost riding|none`.
#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <filesystem>
#include <string>

#include "engine/script/scenario_extensions.h"
#include "engine/script/scenario_syntax.h"
#include "game/replay/ghost_keeper.h"
#include "game/replay/replay_director.h"
#include "game/replay/replay_text.h"

namespace game {
namespace {

// Reads a word already found to be a number; the result of the parse is not looked at here.
double number(const std::string& w) {
  double d = 0;
  engine::ScenarioSyntax::number(w, d);
  return d;
}

// Tests the words from index `from` to the last and names the first that is not a number. An empty
// result means they all are, as in the other check functions here.
std::string checkNumbers(const engine::ScenarioWords& w, std::size_t from, const char* usage) {
  double d;
  for (std::size_t i = from; i < w.size(); ++i)
    if (!engine::ScenarioSyntax::number(w[i], d))
      return std::string(usage) + ": " + w[i] + " is not a number";
  return {};
}

// Checks the shape of a replay command without touching the game, so the run functions can index
// the words and convert them without testing again.
std::string checkReplay(const engine::ScenarioWords& w) {
  if (w.size() < 2) return "expected replay level|start|f|end|save ...";
  const std::string& what = w[1];
  if (what == "level") {
    int i;
    // Only the length of the print is tested here; runLevel compares its text.
    if (w.size() != 5 || !engine::ScenarioSyntax::integer(w[2], i) ||
        !engine::ScenarioSyntax::integer(w[3], i) || w[4].size() != 16)
      return "expected replay level BUILDINDEX LEVEL PRINT";
    return {};
  }
  if (what == "start") {
    if (w.size() != 5) return "expected replay start TIME PHASE TIMESCALE";
    return checkNumbers(w, 2, "replay start");
  }
  if (what == "f") {
    // The frame is parsed just for its error text and thrown away; runFrame parses it again to
    // play it.
    ReplayFrame f;
    long repeat;
    return parseFrameWords(w, 2, f, repeat);
  }
  if (what == "end") return w.size() == 2 ? "" : "replay end takes nothing more";
  if (what == "save") return w.size() == 3 ? "" : "expected replay save FILE";
  return "expected replay level|start|f|end|save, got " + what;
}

// Compares the print in the file with that of the level as it is now, and stops the scenario when
// they differ, before later commands can launch the level.
std::string runLevel(engine::ScenarioContext& s, ReplayDirector& d,
                     const engine::ScenarioCommand& c) {
  int build = 0, level = 0;
  engine::ScenarioSyntax::integer(c.at(2), build);
  engine::ScenarioSyntax::integer(c.at(3), level);
  std::string error;
  std::string print = d.printOf(build, level, error);
  // An empty print, given when the level cannot be built, never equals the 16 characters
  // checkReplay asks for, so it falls through to the refusal.
  if (print == c.at(4)) return {};
  s.stop();
  if (print.empty()) return "the level cannot be built: " + error + "; the replay is not played";
  return fmt::format(
      "this replay was driven on another version of level {} (the level has changed since), so "
      "it would not play the same; it is not played",
      level + 1);
}

std::string runFrame(engine::ScenarioContext& s, ReplayDirector& d,
                     const engine::ScenarioCommand& c) {
  // Without a start the clocks are not set and the player would drop the queued frame unplayed.
  if (!d.player().playing()) return "replay f comes before replay start";
  ReplayFrame f;
  long repeat = 1;
  if (auto e = parseFrameWords(c.words, 2, f, repeat); !e.empty()) return e;
  for (long i = 0; i < repeat; ++i) {
    // Queued anew for each repeat, because the player uses up a frame when it plays it; it must be
    // in place before frameOf steps the game with the recorded time. With *3 this makes three
    // queued frames and three steps.
    d.queueScripted(f);
    s.frameOf(f.dt);
    // Tested after every step, so a stray stops the scenario at once and the remaining repeats are
    // not run.
    if (d.player().diverged()) {
      s.stop();
      return d.player().divergence();
    }
  }
  return {};
}

// Carries out one replay command; a returned text is the error, and an empty one means it went
// well.
std::string runReplay(engine::ScenarioContext& s, const engine::ScenarioCommand& c) {
  ReplayDirector* d = replayDirector(s.world());
  if (!d) return "the game keeps no replays";
  const std::string& what = c.at(1);
  if (what == "level") return runLevel(s, *d, c);
  if (what == "start") {
    ReplayStart start;
    start.gameTime = number(c.at(2));
    start.fixedStepPhase = number(c.at(3));
    start.timeScale = static_cast<float>(number(c.at(4)));
    d->beginScripted(start);
    return {};
  }
  if (what == "f") return runFrame(s, *d, c);
  if (what == "end") {
    d->endScripted();
    return {};
  }
  std::string message;
  // A bare name goes into the data folder's replays/, beside those the player saves.
  std::filesystem::path file = c.at(2);
  if (file.is_relative()) file = d->replayFolder() / file;
  bool saved = d->saveLast(file, message);
  // Printed on success too, since it tells where the file went; on failure the same text is also
  // the command's error.
  s.out() << message << "\n";
  return saved ? "" : message;
}

std::string checkFinishTime(const engine::ScenarioWords& w) {
  if (w.size() != 2 && w.size() != 3) return "expected finishtime SECONDS [TOLERANCE]";
  return checkNumbers(w, 1, "finishtime");
}

// Passes when the finish time lies within the tolerance either way: for 42.5 with 0.1, a run of
// 42.45 s passes and one of 42.7 s fails.
engine::ExpectOutcome evaluateFinishTime(const engine::ScenarioProbe& p,
                                         const engine::ScenarioWords& w) {
  double want = number(w[1]);
  double tolerance = w.size() > 2 ? number(w[2]) : 0.001;
  ReplayDirector* d = replayDirector(p.world());
  // A world without a director gives -1 as well, and so reads as not finished.
  double got = d ? d->finishTime() : -1;
  std::string expected = fmt::format("the finish in {} s (within {})", w[1], tolerance);
  // Kept apart from the comparison, so that a generous tolerance cannot accept the -1 of an
  // unfinished run.
  if (got < 0) return {false, expected, "no finish yet"};
  return {std::abs(got - want) <= tolerance, expected, fmt::format("{} s", got)};
}

std::string checkReplaySame(const engine::ScenarioWords& w) {
  return w.size() == 2 && w[1] == "same" ? "" : "expected replay same";
}

engine::ExpectOutcome evaluateReplaySame(const engine::ScenarioProbe& p,
                                         const engine::ScenarioWords&) {
  const char* expected = "the replay watched last to end as its run did";
  ReplayDirector* d = replayDirector(p.world());
  // No value means that nothing was watched to its end, which fails; an empty text means no
  // difference, which passes.
  if (!d || !d->lastWatchDifference()) return {false, expected, "no replay watched to its end"};
  const std::string& difference = *d->lastWatchDifference();
  return {difference.empty(), expected, difference};
}

std::string checkGhost(const engine::ScenarioWords& w) {
  return w.size() == 2 && (w[1] == "riding" || w[1] == "none") ? "" : "expected ghost riding|none";
}

// checkGhost lets through just "riding" and "none", so any word other than "riding" can be taken
// as "none" here.
engine::ExpectOutcome evaluateGhost(const engine::ScenarioProbe& p,
                                    const engine::ScenarioWords& w) {
  ReplayDirector* d = replayDirector(p.world());
  bool riding = d && d->ghosts().current();
  return {riding == (w[1] == "riding"), "ghost " + w[1], riding ? "a ghost riding" : "no ghost"};
}

}  // namespace
}  // namespace game

// "replay" is registered twice, as a command and as an expectation, each with its own check and
// run functions.
RIGWAY_SCENARIO_COMMAND("replay", game::checkReplay, game::runReplay)
RIGWAY_SCENARIO_EXPECTATION("ghost", game::checkGhost, game::evaluateGhost)
RIGWAY_SCENARIO_EXPECTATION("replay", game::checkReplaySame, game::evaluateReplaySame)
RIGWAY_SCENARIO_EXPECTATION("finishtime", game::checkFinishTime, game::evaluateFinishTime)
