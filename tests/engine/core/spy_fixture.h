// Shared pieces of the core and time tests: a spy component that writes every callback it gets
// into a journal, a fixture holding a world with one empty scene, and a scene source whose scenes
// are built by the test itself. Frames are stepped by hand; each step first writes "|" into the
// journal, so an expected journal reads frame by frame.
#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/data/type_builder.h"
#include "engine/log/log.h"

namespace core_test {

using Journal = std::vector<std::string>;

class Spy : public engine::Component {
  RIGWAY_COMPONENT(Spy)
 public:
  static void describe(engine::TypeBuilder<Spy>& t);
  static engine::Live<Spy> Instance;

  // Scene data may create a spy by type name; it writes nowhere until it has a journal.
  Spy() = default;
  Spy(Journal& journal, std::string label) : label(std::move(label)), journal_(&journal) {}

  // `hook` runs right after `callback` ("Update", "Ping", ...) has been written down.
  Spy& on(const std::string& callback, std::function<void(Spy&)> hook);
  // Like `on`, but only the first time.
  Spy& once(const std::string& callback, std::function<void(Spy&)> hook);
  void note(const std::string& what);
  int count(const std::string& callback) const;

  void Awake() override { happen("Awake"); }
  void OnEnable() override { happen("OnEnable"); }
  void Start() override { happen("Start"); }
  void Update() override { happen("Update"); }
  void OnDisable() override { happen("OnDisable"); }
  void OnDestroy() override { happen("OnDestroy"); }

  void Ping() { happen("Ping"); }
  void Pong() { happen("Pong"); }
  void Pang() { happen("Pang"); }
  void Boom();
  void Count(int n) { note("Count" + std::to_string(n)); }

  std::string label;
  bool claimsInstance = false;  // sets the class-wide Instance in Awake

 private:
  void happen(const std::string& callback);

  Journal* journal_ = nullptr;
  std::map<std::string, std::function<void(Spy&)>> hooks_;
  std::map<std::string, int> counts_;
};

// Builds each scene with a function of the test; a function that returns false fails the build.
class TestSceneSource : public engine::SceneSource {
 public:
  using Filler = std::function<bool(engine::Scene& scene, std::string& error)>;

  int add(Filler filler);
  int sceneCount() const override { return static_cast<int>(fillers_.size()); }
  std::unique_ptr<engine::Scene> build(engine::World& world, int buildIndex,
                                       std::string& error) override;

 private:
  std::vector<Filler> fillers_;
};

class SceneTest : public ::testing::Test {
 public:
  static constexpr double kFrame = 1.0 / 60;

  SceneTest();

  Spy& spy(engine::GameObject& object, std::string label);
  // A new object of the loaded scene with a spy labelled like the object.
  Spy& spyObject(const std::string& name, engine::GameObject* parent = nullptr);
  void frames(int count = 1, double dt = kFrame);
  Journal take();
  // The journal so far as one line, entries separated by spaces; empties it.
  std::string takeLine();
  // True when some error line holds every one of `parts`.
  bool hasError(std::initializer_list<std::string_view> parts) const;
  std::size_t errorCount() const;

  // Declared before the world: the world's teardown still writes into the journal.
  Journal journal;
  TestSceneSource scenes;
  engine::Log log;
  engine::World world{log};
};

}  // namespace core_test
