/*
 * Builds the small game that the scenario tests drive. ScriptTest registers the components and
 * services, then hands the world a scene source whose fillers create each scene on demand. A
 * scenario run goes through FakeHost, which either notes a request in a list or refuses it with an
 * error, and steps the world once per frame. During those steps the components change their own
 * fields and log input, and the tests read the results from the host, the components and the
 * printed text.
 */
#include "script_fixture.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/scene.h"
#include "engine/store/memory_store.h"

namespace script_test {

engine::Live<Probe> Probe::Instance;

// The strings are the names that scenarios and button bindings use, so renaming one breaks the
// texts that mention it. claimsInstance is left out, as only the code that fills a scene sets it.
void Probe::describe(engine::TypeBuilder<Probe>& t) {
  t.field("count", &Probe::count);
  t.field("speed", &Probe::speed);
  t.field("flag", &Probe::flag);
  t.field("label", &Probe::label);
  t.field("panel", &Probe::panel);
  t.field("timerText", &Probe::timerText);
  t.field("laps", &Probe::laps);
  t.field("spot", &Probe::spot);
  t.field("openAfter", &Probe::openAfter);
  t.classField("Instance", &Probe::Instance);
  t.op("Bump", &Probe::Bump);
  t.op("Add", &Probe::Add);
  t.op("Rename", &Probe::Rename);
  t.op("Boom", &Probe::Boom);
  t.op("OpenPanel", &Probe::OpenPanel);
  t.op("Freeze", &Probe::Freeze);
  t.op("Shout", &Probe::Shout);
}
RIGWAY_DEFINE_COMPONENT(Probe)

void Probe::Awake() {
  if (claimsInstance) Instance = this;
}

// Zero, the default, means that the panel never opens by itself. The operation is invoked by name,
// so the string has to follow any renaming.
void Probe::Start() {
  if (openAfter > 0) Invoke("OpenPanel", openAfter);
}

// Gives the driver an operation that throws, which has to become a failed command and not end the
// test program.
void Probe::Boom() {
  throw std::runtime_error("probe exploded");
}

void Probe::OpenPanel() {
  if (panel) panel->setActive(true);
}

// Nothing is registered because the tests read the frames straight from the component.
void InputWatch::describe(engine::TypeBuilder<InputWatch>&) {}
RIGWAY_DEFINE_COMPONENT(InputWatch)

void InputWatch::Update() {
  // The service is dereferenced unchecked; the fixture adds Input before any scene can be built.
  const engine::Input& in = *world().service<engine::Input>();
  std::string f;
  if (in.keyDown(engine::Key::Space)) f += "down ";
  if (in.key(engine::Key::Space)) f += "held ";
  if (in.keyUp(engine::Key::Space)) f += "up ";
  // Indexed by the numeric value of the touch phase, so the order must match that enum.
  static const char* phases[] = {"began", "moved", "still", "ended"};
  for (int i = 0; i < in.touchCount(); ++i) {
    const engine::Touch& t = in.touch(i);
    f += fmt::format("{}@{},{} ", phases[static_cast<int>(t.phase)], t.position.x, t.position.y);
  }
  // Each part ends in a blank, and the last one is cut off: "down held " becomes "down held". A
  // quiet frame is stored as "-" so that there is one entry per update.
  frames.push_back(f.empty() ? "-" : f.substr(0, f.size() - 1));
}

// The result is the build index of the new scene, which is why scenes must be added in a fixed
// order.
int TinyScenes::add(Filler filler) {
  fillers_.push_back(std::move(filler));
  return sceneCount() - 1;
}

std::unique_ptr<engine::Scene> TinyScenes::build(engine::World& world, int buildIndex,
                                                 std::string& error) {
  // The check has to come before the cast below, which would turn a negative index into a huge
  // one.
  if (buildIndex < 0 || buildIndex >= sceneCount()) {
    error = "no scene " + std::to_string(buildIndex);
    return nullptr;
  }
  auto scene =
      std::make_unique<engine::Scene>(world, buildIndex, fmt::format("tiny{}", buildIndex));
  // The filler runs anew for every build, so a scene loaded again starts from its initial state.
  fillers_[static_cast<std::size_t>(buildIndex)](*scene);
  return scene;
}

bool FakeHost::launch(int buildIndex, std::string& error) {
  // Noted before the attempt, so failed launches are listed too; an empty list means launch was
  // never called.
  launches.push_back(buildIndex);
  if (world_.loadSceneNow(buildIndex)) return true;
  error = "cannot build scene " + std::to_string(buildIndex);
  return false;
}

bool FakeHost::config(const std::string& key, const std::string& value, std::string& error) {
  // The one key that is refused, so tests can provoke the error; any other key is accepted and
  // noted.
  if (key == "unknown.key") {
    error = "no kit setting " + key;
    return false;
  }
  configs.push_back(key + "=" + value);
  return true;
}

bool FakeHost::drive(float throttle, float steer, float brake, std::string& error) {
  if (!hasTruck) {
    error = "no player truck";
    return false;
  }
  drives.push_back(fmt::format("{} {} {}", throttle, steer, brake));
  return true;
}

bool FakeHost::teleportPlayer(engine::Vec3 position, std::string& error) {
  if (!hasTruck) {
    error = "no player truck";
    return false;
  }
  teleports.push_back(position);
  return true;
}

bool FakeHost::screenshot(const std::string& file, std::string&) {
  screenshots.push_back(file);
  return true;
}

void FakeHost::stepFrame(double dt) {
  // Counted before the callback, so the first frame is number 1 there.
  ++frameCount;
  if (onFrame) onFrame(frameCount);
  world_.step(dt);
}

namespace {

// The decoy comes first and does not claim Instance, so a lookup that just took the first probe
// would read "decoy".
void fillMenu(engine::Scene& scene) {
  scene.createRoot("Decoy").addComponent<Probe>().label = "decoy";
  engine::GameObject& menu = scene.createRoot("Menu");
  Probe& p = menu.addComponent<Probe>();
  // Set after addComponent, so this relies on Awake running later, once the scene has been filled.
  p.claimsInstance = true;
  p.label = "menu";
  p.laps = {3, 1, 4};
  p.spot = {4, 5, 6};
  engine::GameObject& panel = menu.createChild("Panel");
  panel.setActive(false);
  p.panel = &panel;
  engine::GameObject& truck = scene.createRoot("Truck");
  truck.setTag("Player");
  truck.transform().setPosition({1, 2, 3});
  scene.createRoot("Watch").addComponent<InputWatch>();
}

// No probe claims Instance here, and the first one sits on an inactive object. The opener
// activates its gate after half a second, which gives waitfor something to wait for.
void fillLevel(engine::Scene& scene) {
  engine::GameObject& hidden = scene.createRoot("Hidden");
  hidden.addComponent<Probe>().label = "hidden";
  hidden.setActive(false);
  engine::GameObject& opener = scene.createRoot("Opener");
  Probe& p = opener.addComponent<Probe>();
  p.openAfter = 0.5f;
  engine::GameObject& gate = opener.createChild("Gate");
  gate.setActive(false);
  gate.transform().setPosition({0, 0, 50});
  p.panel = &gate;
}

}  // namespace

// The order of the two adds makes the menu scene 0 and the level scene 1, numbers the scenarios
// use directly.
ScriptTest::ScriptTest() {
  log.setStderr(false);
  world.types().add<Probe>();
  world.types().add<InputWatch>();
  world.addService<engine::Input>(std::make_unique<engine::Input>());
  world.addService<engine::Store>(std::make_unique<engine::MemoryStore>());
  scenes.add(fillMenu);
  scenes.add(fillLevel);
  world.setSceneSource(&scenes);
}

engine::ScenarioResult ScriptTest::run(std::string_view text) {
  // The runner is new each time, but host, world and out are shared, so game state and printed
  // text carry over between runs in one test.
  engine::ScenarioRunner runner(host, out);
  return runner.runText(text, "t.scn");
}

engine::GameObject& ScriptTest::object(const std::string& name) {
  // Inactive objects are found as well, so tests can inspect hidden ones; a wrong name throws
  // instead of giving a null reference.
  engine::GameObject* o = world.findIncludingInactive(name);
  if (!o) throw std::runtime_error("no object " + name);
  return *o;
}

Probe& ScriptTest::probe(const std::string& objectName) {
  Probe* p = object(objectName).getComponent<Probe>();
  if (!p) throw std::runtime_error("no probe on " + objectName);
  return *p;
}

}  // namespace script_test
