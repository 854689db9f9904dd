// The rigway executable: windowed play, headless frames, scripted play (--scenario), the scene
// check (--check-scenes), the par times (--par-times) and the type listing (--dump-types). It
// only reads the command line and puts the pieces together; the game and the engine live in the
// libraries.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

#include <CLI/CLI.hpp>

#include "engine/core/scene.h"
#include "engine/core/type_info.h"
#include "engine/data/asset_dir.h"
#include "engine/data/type_listing.h"
#include "engine/render/font_atlas.h"
#include "engine/script/scenario_runner.h"
#include "engine/store/data_dir.h"
#include "game/game_runtime.h"
#include "game/game_scenario_host.h"
#include "game/level/level_check.h"
#include "game/par_times.h"
#include "windowed_session.h"

namespace {

struct Options {
  bool headless = false;
  std::string scenario;
  std::string dataDir;
  std::string sceneDir;
  std::string assetDir;
  double dt = engine::ScenarioRunner::kDefaultDt;
  int frames = 0;
  bool offline = false;
  bool checkScenes = false;
  bool parTimes = false;
  int parMode = 0;
  int parCar = 0;
  bool dumpTypes = false;
  bool verbose = false;
};

// A data folder of the run's own, removed when the run ends.
class TempDataDir {
 public:
  TempDataDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "rigway-run-XXXXXX").string();
    if (mkdtemp(pattern.data())) path_ = pattern;
  }
  ~TempDataDir() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  TempDataDir(const TempDataDir&) = delete;
  TempDataDir& operator=(const TempDataDir&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

game::RuntimeOptions runtimeOptions(const Options& options) {
  game::RuntimeOptions r;
  r.dataDir = options.dataDir;
  if (!options.sceneDir.empty()) r.sceneDir = options.sceneDir;
  r.assetDir = options.assetDir;
  r.offline = options.offline;
  r.scripted = !options.scenario.empty();
  return r;
}

// Every scene file must load; then every level of the level scenes must be playable.
int checkScenes(const Options& options) {
  game::GameRuntime runtime(runtimeOptions(options));
  std::string error;
  if (!runtime.init(error) || !runtime.catalogue().checkAll(runtime.world(), error)) {
    std::cerr << error << "\n";
    return 1;
  }
  engine::FontAtlas font;
  game::LevelCheck::TextMetrics metrics{
      [&font](std::string_view text, float size) { return font.measure(text, size); },
      [&font](float size) { return font.lineHeight(size); }};
  if (!font.load(engine::FontAtlas::kDefaultFont, error)) {
    std::cerr << "rigway: " << error << "; cannot check that the instructions fit\n";
    return 1;
  }
  game::LevelCheck check(metrics);
  int faults = 0;
  for (int i = 0; i < runtime.catalogue().sceneCount(); ++i) {
    auto scene = runtime.catalogue().build(runtime.world(), i, error);
    if (!scene) {
      std::cerr << error << "\n";
      return 1;
    }
    for (const auto& fault : check.check(*scene)) {
      std::cerr << "scene " << scene->name() << ", " << fault << "\n";
      ++faults;
    }
    runtime.world().discardScene(std::move(scene));
  }
  if (faults > 0) {
    std::cerr << "scenes: " << faults << " fault(s) in the levels\n";
    return 1;
  }
  std::cout << "scenes: " << runtime.catalogue().sceneCount()
            << " checked, all valid; every level playable\n";
  return 0;
}

// Every level by autopilot: the table of par times, and a failure when a level is not finished
// in time or its clock is off.
int parTimes(const Options& options) {
  game::ParTimes runner(runtimeOptions(options));
  game::ParTimeOptions what;
  what.mode = options.parMode;
  what.car = options.parCar;
  what.dt = options.dt;
  auto times = runner.play(what, std::cerr);
  return game::ParTimes::report(times, std::cout) ? 0 : 1;
}

// What the scene generator checks its component, field and operation names against.
int dumpTypes() {
  engine::TypeRegistry registry;
  engine::addLinkedTypes(registry);
  std::cout << engine::typeListingText(registry);
  return 0;
}

int runScenario(game::GameScenarioHost& host, const Options& options) {
  engine::ScenarioRunner runner(host, std::cout, options.dt);
  runner.setVerbose(options.verbose);
  return runner.runFile(options.scenario).exitCode;
}

int runHeadless(const Options& options) {
  game::GameRuntime runtime(runtimeOptions(options));
  std::string error;
  bool ready = runtime.init(error);
  if (!ready) runtime.log().error(error);
  if (!options.scenario.empty()) {
    // Without a catalogue a scenario can still run what needs no scene.
    game::GameScenarioHost host(runtime);
    return runScenario(host, options);
  }
  if (!ready) return 1;
  runtime.world().newEmptyScene(0, "empty");
  for (int i = 0; i < options.frames; ++i)
    runtime.frame(options.dt);
  return 0;
}

// The window must outlive the renderer that draws into it, and the audio thread must stop before
// the mixer it pulls from goes: so the runtime is torn down first, between the two.
int runWindowed(const Options& options) {
  auto runtime = std::make_unique<game::GameRuntime>(runtimeOptions(options));
  std::string error;
  auto settingsFile = engine::resolveDataDir(options.dataDir) / engine::DesktopSettings::kFileName;
  auto session = WindowedSession::open(runtime->log(), settingsFile, error);
  if (!session) {
    std::cerr << "rigway: cannot open a window: " << error << "\n"
              << "(use --headless to run without one)\n";
    return 1;
  }
  runtime->setRenderer(session->takeRenderer());
  if (!runtime->init(error)) {
    std::cerr << "rigway: " << error << "\n";
    runtime.reset();
    return 1;
  }
  session->attach(*runtime);
  int rc = 0;
  if (!options.scenario.empty()) {
    game::GameScenarioHost host(*runtime);
    WindowedSession* s = session.get();
    host.setWindow(
        {[s] { s->keepAlive(); }, [s] { s->present(); },
         [s](const std::string& file, std::string& err) { return s->screenshot(file, err); },
         [s] { return s->closed(); }});
    rc = runScenario(host, options);
  } else if (!runtime->launch(0)) {
    std::cerr << "rigway: the first scene did not load (see the log)\n";
    rc = 1;
  } else {
    rc = session->play(*runtime, engine::resolveDataDir(options.dataDir) / "screenshots");
  }
  session->detach();
  runtime.reset();
  return rc;
}

int run(Options options) {
  if (options.dumpTypes) return dumpTypes();
  std::string error;
  std::filesystem::path assets = engine::findAssetDir(options.assetDir, error);
  if (assets.empty()) {
    std::cerr << "rigway: " << error << "\n";
    return 1;
  }
  options.assetDir = assets.string();
  std::optional<TempDataDir> temp;
  // A scenario run or a scene check must not touch the player's saved game.
  if ((!options.scenario.empty() || options.checkScenes || options.parTimes) &&
      options.dataDir.empty()) {
    temp.emplace();
    if (temp->path().empty()) {
      std::cerr << "cannot make a temporary data folder\n";
      return 1;
    }
    options.dataDir = temp->path();
  }
  if (options.checkScenes) return checkScenes(options);
  if (options.parTimes) return parTimes(options);
  if (!options.headless) return runWindowed(options);
  return runHeadless(options);
}

}  // namespace

namespace {

int parseAndRun(int argc, char** argv) {
  CLI::App app{"Rigway: drive the truck from the start to the finish before the clock runs out."};
  Options options;
  app.add_flag("--headless", options.headless, "run without a window");
  app.add_option("--scenario", options.scenario, "play a scenario file and report its checks")
      ->option_text("FILE");
  app.add_option("--data-dir", options.dataDir,
                 "where the saved game, the settings and the log live")
      ->option_text("DIR");
  app.add_option("--scene-dir", options.sceneDir,
                 "read the scene catalogue and the scenes from here instead of the game's own")
      ->option_text("DIR");
  app.add_option("--asset-dir", options.assetDir,
                 "where the game's scenes and sounds are (else $RIGWAY_ASSET_DIR, else beside the "
                 "program)")
      ->option_text("DIR");
  app.add_option("--dt", options.dt, "fixed frame time in seconds for headless runs")
      ->check(CLI::Range(1e-4, 1.0 / 3.0))
      ->option_text("SECONDS");
  app.add_option("--frames", options.frames, "run this many frames and exit")
      ->check(CLI::NonNegativeNumber)
      ->option_text("N");
  app.add_flag("--offline", options.offline, "behave as if the network were unreachable");
  app.add_flag("--check-scenes", options.checkScenes, "validate every scene and exit");
  app.add_flag("--par-times", options.parTimes,
               "play every level by autopilot, print the par times, fail on a level not "
               "finished with 15 % of its clock left");
  app.add_option("--mode", options.parMode, "with --par-times: only this mode (1 or 2)")
      ->check(CLI::Range(0, 2))
      ->option_text("N");
  app.add_option("--car", options.parCar, "with --par-times: the truck to drive (0 or 1)")
      ->check(CLI::Range(0, 1))
      ->option_text("N");
  app.add_flag("--dump-types", options.dumpTypes,
               "print every component type with its fields and operations as JSON and exit");
  app.add_flag("--verbose", options.verbose, "print each scenario command as it runs");
  app.set_version_flag("--version", std::string("rigway ") + RIGWAY_VERSION);
  CLI11_PARSE(app, argc, argv);
  return run(options);
}

}  // namespace

int main(int argc, char** argv) {
  // Nothing below means to let an exception out; should one come, it is said plainly instead
  // of ending the process with an abort.
  try {
    return parseAndRun(argc, argv);
  } catch (const std::exception& e) {
    std::cerr << "rigway: " << e.what() << "\n";
  } catch (...) {
    std::cerr << "rigway: stopped by an unknown exception\n";
  }
  return 1;
}
