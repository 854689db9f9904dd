// A tiny game for the scenario driver's tests: a host that records what the driver asks of it,
// two scenes built in code, and a probe component with fields and operations of every kind the
// driver reads and writes.
#pragma once

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/data/type_builder.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/script/scenario_host.h"
#include "engine/script/scenario_runner.h"
#include "engine/ui/text.h"

namespace script_test {

class Probe : public engine::Component {
  RIGWAY_COMPONENT(Probe)
 public:
  static void describe(engine::TypeBuilder<Probe>& t);
  static engine::Live<Probe> Instance;

  void Awake() override;
  void Start() override;

  void Bump() { ++count; }
  void Add(int n) { count += n; }
  void Rename(const std::string& s) { label = s; }
  void Boom();
  void OpenPanel();
  void Freeze() { world().setTimeScale(0); }
  void Shout() { world().log().info("probe shouts " + label); }

  int count = 0;
  float speed = 0;
  bool flag = false;
  std::string label;
  engine::Live<engine::GameObject> panel;
  engine::Live<engine::Text> timerText;
  std::vector<int> laps;
  engine::Vec3 spot;
  bool claimsInstance = false;
  float openAfter = 0;  // seconds of game time until the panel opens itself
};

// Writes what the input holds each frame, for the key and touch tests.
class InputWatch : public engine::Component {
  RIGWAY_COMPONENT(InputWatch)
 public:
  static void describe(engine::TypeBuilder<InputWatch>& t);
  void Update() override;
  std::vector<std::string> frames;
};

class TinyScenes : public engine::SceneSource {
 public:
  using Filler = std::function<void(engine::Scene&)>;
  int add(Filler filler);
  int sceneCount() const override { return static_cast<int>(fillers_.size()); }
  std::unique_ptr<engine::Scene> build(engine::World& world, int buildIndex,
                                       std::string& error) override;

 private:
  std::vector<Filler> fillers_;
};

class FakeHost : public engine::ScenarioHost {
 public:
  explicit FakeHost(engine::World& world) : world_(world) {}

  engine::World& world() override { return world_; }
  bool launch(int buildIndex, std::string& error) override;
  void setNetwork(bool reachable) override { network.push_back(reachable); }
  bool config(const std::string& key, const std::string& value, std::string& error) override;
  bool drive(float throttle, float steer, float brake, std::string& error) override;
  bool teleportPlayer(engine::Vec3 position, std::string& error) override;
  std::vector<std::string> adCalls() override { return ads; }
  void clearAdCalls() override { ads.clear(); }
  bool windowed() const override { return isWindowed; }
  bool closed() const override { return closeAfterFrame > 0 && frameCount >= closeAfterFrame; }
  bool screenshot(const std::string& file, std::string& error) override;
  void stepFrame(double dt) override;

  std::vector<int> launches;
  std::vector<bool> network;
  std::vector<std::string> configs;
  std::vector<std::string> drives;
  std::vector<engine::Vec3> teleports;
  std::vector<std::string> ads;
  std::vector<std::string> screenshots;
  bool isWindowed = false;
  bool hasTruck = true;
  int frameCount = 0;
  // The player closes the window after this many frames (0: never).
  int closeAfterFrame = 0;
  // Runs inside each frame, before the world steps (an ad request, a log line...).
  std::function<void(int frame)> onFrame;

 private:
  engine::World& world_;
};

class ScriptTest : public ::testing::Test {
 public:
  ScriptTest();

  // Runs the text as the scenario file "t.scn"; what it prints lands in `out`.
  engine::ScenarioResult run(std::string_view text);
  std::string printed() const { return out.str(); }
  engine::GameObject& object(const std::string& name);
  Probe& probe(const std::string& objectName);

  engine::Log log;
  TinyScenes scenes;
  engine::World world{log};
  FakeHost host{world};
  std::ostringstream out;
};

}  // namespace script_test
