/*
 * The engine callbacks of a Spy run through happen, which writes the label and callback into the
 * journal, counts the call and then runs the hook a test may have set for it. SceneTest connects
 * the log and the scene source to the world and gives its own journal to the spies it makes. It
 * steps frames with a "|" written before each, so that takeLine yields text a test can compare
 * whole. TestSceneSource builds a scene by running the filler stored at the build index.
 */
#include "engine/core/spy_fixture.h"

#include <stdexcept>

namespace core_test {

engine::Live<Spy> Spy::Instance;

void Spy::describe(engine::TypeBuilder<Spy>& t) {
  t.field("label", &Spy::label);
  t.classField("Instance", &Spy::Instance);
  t.op("Ping", &Spy::Ping);
  t.op("Pong", &Spy::Pong);
  t.op("Pang", &Spy::Pang);
  t.op("Boom", &Spy::Boom);
  t.op("Count", &Spy::Count);
}

RIGWAY_DEFINE_COMPONENT(Spy)

Spy& Spy::on(const std::string& callback, std::function<void(Spy&)> hook) {
  // One hook is kept per callback: setting another replaces the first.
  hooks_[callback] = std::move(hook);
  return *this;
}

Spy& Spy::once(const std::string& callback, std::function<void(Spy&)> hook) {
  // The flag is shared because happen runs a copy of the hook. A flag stored by value would be set
  // in that copy alone, and the hook would fire again.
  auto fired = std::make_shared<bool>(false);
  return on(callback, [fired, hook = std::move(hook)](Spy& s) {
    if (std::exchange(*fired, true)) return;
    hook(s);
  });
}

void Spy::note(const std::string& what) {
  if (journal_) journal_->push_back(label + "." + what);
}

int Spy::count(const std::string& callback) const {
  auto it = counts_.find(callback);
  return it == counts_.end() ? 0 : it->second;
}

void Spy::Boom() {
  happen("Boom");
  throw std::runtime_error("boom from " + label);
}

void Spy::happen(const std::string& callback) {
  note(callback);
  ++counts_[callback];
  // Instance is set before the hook runs, so an Awake hook already sees it.
  if (callback == "Awake" && claimsInstance) Instance = this;
  auto it = hooks_.find(callback);
  if (it == hooks_.end()) return;
  // A copy, so that a hook may replace itself.
  auto hook = it->second;
  hook(*this);
}

int TestSceneSource::add(Filler filler) {
  fillers_.push_back(std::move(filler));
  return sceneCount() - 1;
}

std::unique_ptr<engine::Scene> TestSceneSource::build(engine::World& world, int buildIndex,
                                                      std::string& error) {
  auto scene =
      std::make_unique<engine::Scene>(world, buildIndex, "scene" + std::to_string(buildIndex));
  // When the filler returns false, the half-filled scene is destroyed with its unique_ptr. An
  // index outside the list makes at() throw.
  if (!fillers_.at(static_cast<std::size_t>(buildIndex))(*scene, error)) return nullptr;
  return scene;
}

SceneTest::SceneTest() {
  log.setStderr(false);
  world.setSceneSource(&scenes);
  world.newEmptyScene();
}

Spy& SceneTest::spy(engine::GameObject& object, std::string label) {
  return object.addComponent<Spy>(journal, std::move(label));
}

Spy& SceneTest::spyObject(const std::string& name, engine::GameObject* parent) {
  return spy(world.createObject(name, parent), name);
}

void SceneTest::frames(int count, double dt) {
  for (int i = 0; i < count; ++i) {
    journal.push_back("|");
    world.step(dt);
  }
}

Journal SceneTest::take() {
  // The journal is emptied in place, since spies hold a pointer to this very object.
  return std::exchange(journal, {});
}

std::string SceneTest::takeLine() {
  std::string line;
  for (const auto& entry : take())
    line += (line.empty() ? "" : " ") + entry;
  return line;
}

bool SceneTest::hasError(std::initializer_list<std::string_view> parts) const {
  for (const auto& line : log.linesSince(0)) {
    if (line.level != engine::LogLevel::Error) continue;
    bool all = true;
    // The parts must all stand in the same line; parts spread over two errors do not match.
    for (auto p : parts)
      all = all && line.text.find(p) != std::string::npos;
    if (all) return true;
  }
  return false;
}

std::size_t SceneTest::errorCount() const {
  std::size_t n = 0;
  for (const auto& line : log.linesSince(0))
    if (line.level == engine::LogLevel::Error) ++n;
  return n;
}

}  // namespace core_test
