// The rigway executable. For now: headless frames of an empty world.
#include <CLI/CLI.hpp>

#include "engine/core/world.h"
#include "engine/log/log.h"

int main(int argc, char** argv) {
  CLI::App app{"Rigway: drive the truck from the start to the finish before the clock runs out."};
  bool headless = false;
  int frames = 0;
  std::string dataDir;
  bool offline = false;
  app.add_flag("--headless", headless, "run without a window");
  app.add_option("--frames", frames, "run this many frames and exit");
  app.add_option("--data-dir", dataDir, "where the saved game lives");
  app.add_flag("--offline", offline, "behave as if the network were unreachable");
  app.set_version_flag("--version", std::string("rigway ") + RIGWAY_VERSION);
  CLI11_PARSE(app, argc, argv);

  engine::Log log;
  engine::World world(log);
  world.newEmptyScene(0, "empty");
  for (int i = 0; i < frames; ++i) world.step(1.0 / 60.0);
  return 0;
}
