// `expect opened "TEXT"` / `expect opened none` and `expect quit true|false`: what the game
// handed to the device since launch. Scripted play starts no browser and ends no run (the game's
// scenario host gives the device a recording spawner), so these checks are how a scenario sees
// a rate-us page opened or a quit confirmed.
#include <string>

#include "engine/core/world.h"
#include "engine/device/device.h"
#include "engine/script/scenario_extensions.h"
#include "engine/script/scenario_syntax.h"

namespace engine {
namespace {

std::string quoted(const std::string& s) {
  return "\"" + s + "\"";
}

std::string openedList(const Device& device) {
  std::string out;
  for (const std::string& url : device.openedUrls())
    out += (out.empty() ? "" : ", ") + quoted(url);
  return out.empty() ? "none" : out;
}

std::string checkOpened(const ScenarioWords& w) {
  return w.size() == 2 ? "" : "expected opened \"TEXT\" or opened none";
}

ExpectOutcome opened(const ScenarioProbe& probe, const ScenarioWords& w) {
  const Device* device = probe.world().service<Device>();
  if (!device) return {false, "opened " + w[1], "no device"};
  const std::string& want = w[1];
  bool found = false;
  for (const std::string& url : device->openedUrls())
    found = found || url.find(want) != std::string::npos;
  if (want == "none")
    return {device->openedUrls().empty(), "no address opened", openedList(*device)};
  return {found, "an address containing " + quoted(want) + " opened", openedList(*device)};
}

std::string checkQuit(const ScenarioWords& w) {
  bool b = false;
  return w.size() == 2 && ScenarioSyntax::boolean(w[1], b) ? "" : "expected quit true|false";
}

ExpectOutcome quit(const ScenarioProbe& probe, const ScenarioWords& w) {
  const Device* device = probe.world().service<Device>();
  if (!device) return {false, "quit " + w[1], "no device"};
  bool want = false;
  ScenarioSyntax::boolean(w[1], want);
  bool have = device->quitRequested();
  return {have == want, want ? "a quit asked for" : "no quit asked for",
          have ? "a quit asked for" : "no quit asked for"};
}

}  // namespace
}  // namespace engine

RIGWAY_SCENARIO_EXPECTATION("opened", engine::checkOpened, engine::opened)
RIGWAY_SCENARIO_EXPECTATION("quit", engine::checkQuit, engine::quit)
