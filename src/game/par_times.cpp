/*
 * Writes a scenario script for each level, runs it on one shared runtime and reads the outcome
 * back from the world and the store. play launches a mode's scene to count its levels, then calls
 * playLevel for them in order; report judges the collected results and needs no runtime. Because
 * the levels share a runtime and its store, each script sets the preferences it depends on before
 * it launches the scene.
 */
#include "game/par_times.h"

#include <fmt/format.h>

#include <sstream>

#include "engine/script/scenario_refs.h"
#include "engine/script/scenario_runner.h"
#include "engine/store/store.h"
#include "game/game_scenario_host.h"
#include "game/hud/ui_controller.h"
#include "game/level/game_manager.h"
#include "game/scenes/build_index.h"

namespace game {

namespace {

int sceneOf(int mode) {
  return mode == 1 ? scenes::kMode1 : scenes::kMode2;
}

// How many levels the mode's scene holds.
int levelCount(GameRuntime& runtime, int mode) {
  // A failed launch or a missing manager gives 0, so play then adds no results for that mode.
  if (!runtime.launch(sceneOf(mode))) return 0;
  auto* manager = runtime.world().findFirst<GameManager>(true);
  return manager ? static_cast<int>(manager->levels.size()) : 0;
}

// What a player would do: pick the level and the truck, wait for the clock to start (the
// instructions typed out in mode 1, the countdown in mode 2), then hand over to the autopilot.
std::string script(int mode, int level, int car, double clock) {
  // The preferences must be set before the launch, as they tell the scene what to play. For mode 2
  // and level 3 the script sets selectedlevelmode2 to 3, the fourth level.
  std::string s = fmt::format(
      "pref set GameMode string Mode{0}\n"
      "pref set selectedlevelmode{0} int {1}\n"
      "pref set CurrentCar int {2}\n"
      "launch {3}\n"
      "frames 2\n",
      mode, level, car, sceneOf(mode));
  if (mode == 1)
    s += "waitfor 60 visible GameManager.InstructionPanel false\n";
  else
    s += "wait 1\nwaitfor 10 visible UIController.Cutscenepanel false\n";
  s += "autopilot on\n";
  // The wait lasts a second longer than the level's clock, so a run that needs nearly all of the
  // clock is not cut off: a clock of 100 s gives 101.
  s += fmt::format("waitfor {} visible TruckPlay.LevelcomText true\n", clock + 1);
  return s;
}

// An unresolved reference reads as 0. For remainingTime that makes the whole clock count as used,
// a share of 1, which report marks as a fault.
double readNumber(engine::World& world, const std::string& ref) {
  engine::ScenarioRefs refs(world);
  engine::ResolvedRef r;
  std::string error;
  double d = 0;
  if (refs.resolve(ref, r, error)) engine::numericValue(r.value, d);
  return d;
}

}  // namespace

ParTime ParTimes::playLevel(GameRuntime& runtime, int mode, int level, const ParTimeOptions& what) {
  ParTime t;
  t.mode = mode;
  t.level = level;
  t.clock = mode == 1 ? UIController::kMode1Time : UIController::kMode2Time;
  GameScenarioHost host(runtime);
  std::ostringstream out;
  engine::ScenarioRunner runner(host, out, what.dt);
  engine::ScenarioResult result =
      runner.runText(script(mode, level, what.car, t.clock),
                     fmt::format("par-mode{}-level{:02}", mode, level + 1));
  t.finished = result.failed == 0 && result.exitCode == 0;
  // Read after the run while the level's world is still loaded; the next level's launch replaces
  // it.
  t.used = t.clock - readNumber(runtime.world(), "UIController.remainingTime");
  t.failures = static_cast<int>(runtime.store().getInt("failedchance", 0));
  if (!t.finished) t.report = out.str();
  return t;
}

std::vector<ParTime> ParTimes::play(const ParTimeOptions& what, std::ostream& progress) {
  RuntimeOptions options = options_;
  // The scripts overwrite preferences such as CurrentCar, so this runtime works on a store in
  // memory.
  options.memoryStore = true;
  options.logToStderr = false;
  GameRuntime runtime(options);
  std::string error;
  std::vector<ParTime> times;
  if (!runtime.init(error)) {
    progress << error << "\n";
    return times;
  }
  for (int mode = 1; mode <= 2; ++mode) {
    if (what.mode != 0 && what.mode != mode) continue;
    int count = levelCount(runtime, mode);
    for (int level = 0; level < count; ++level) {
      times.push_back(playLevel(runtime, mode, level, what));
      // With 15 levels and kLastLevels at 3, levels 12 to 14 are late, printed as 13 to 15.
      times.back().late = level >= count - kLastLevels;
      progress << fmt::format("mode {} level {:2}: {}\n", mode, level + 1,
                              times.back().finished ? "finished" : "NOT finished");
    }
  }
  return times;
}

bool ParTimes::report(const std::vector<ParTime>& times, std::ostream& out) {
  // An empty list does not pass, so a runtime that failed to start is not taken for success.
  bool ok = !times.empty();
  for (const ParTime& t : times) {
    double share = t.used / t.clock;
    out << fmt::format("mode {} level {:2}  par {:6.1f} s of {:3.0f} s ({:3.0f} %)", t.mode,
                       t.level + 1, t.used, t.clock, share * 100);
    std::string fault;
    // The first fault that applies is the one shown, the gravest first. With a margin of 0.15, 90
    // s used of 100 s is a share of 0.9, above 0.85, and so a fault; a late level at 0.4 falls
    // below 0.5 and is one too.
    if (!t.finished)
      fault = "not finished by the autopilot";
    else if (t.failures > 0)
      fault = fmt::format("finished after {} failure(s)", t.failures);
    else if (share > 1 - kMargin)
      fault = fmt::format("less than {:.0f} % of the clock left", kMargin * 100);
    else if (t.late && share < kLastLevelsShare)
      fault = fmt::format("one of the last {} levels uses less than half the clock", kLastLevels);
    out << (fault.empty() ? "" : "  FAULT: " + fault) << "\n";
    if (!t.report.empty() && !t.finished) out << t.report;
    ok = ok && fault.empty();
  }
  return ok;
}

}  // namespace game
