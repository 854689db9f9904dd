// A World with the services the game needs (memory store, device, input, audio, physics) and a
// small catalogue of scenes built in code: 0 splash, 1 main menu, 2 mode-1 levels, 3 mode-2
// levels, 4 a stand-alone loading screen. Each level scene holds the level manager, two trucks,
// the HUD with its panels, a checkpoint, water, a plane, a finish volume, a rock and the finish
// effects, under the names below, so tests drive a level through frames and contacts.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/device/device.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/store/memory_store.h"
#include "game/scenes/build_index.h"

namespace engine {
class Audio;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace game {
class UIController;
}

namespace game_test {

class CodeScenes : public engine::SceneSource {
 public:
  using Filler = std::function<void(engine::Scene&)>;
  void set(int buildIndex, Filler filler);
  // Run after each scene's own filler, in every scene: what the real scenes all carry.
  void addToEveryScene(Filler extra);
  int sceneCount() const override { return static_cast<int>(fillers_.size()); }
  std::unique_ptr<engine::Scene> build(engine::World& world, int buildIndex,
                                       std::string& error) override;

 private:
  std::vector<Filler> fillers_;
  std::vector<Filler> extras_;
};

struct LevelOptions {
  int mode1Levels = 15;
  int mode2Levels = 10;
  float letterDelay = 0.1f;
  std::vector<std::string> instructions;  // empty: one short text per level
  bool withCheckPoint = true;
};

inline constexpr int kSplashScene = game::scenes::kSplash;
inline constexpr int kMenuScene = game::scenes::kMenu;
inline constexpr int kMode1Scene = game::scenes::kMode1;
inline constexpr int kMode2Scene = game::scenes::kMode2;
inline constexpr int kLoadingScene = game::scenes::kLoading;

class GameTest : public ::testing::Test {
 public:
  static constexpr double kFrame = 1.0 / 60;

  GameTest();
  ~GameTest() override;

  // Saves the menu's choices and loads a level scene now. Its components start in the first
  // frame; the trucks they switch on start in the second, so contacts need two frames first.
  void startLevel(const std::string& mode, int level, int car = 0);
  void launch(int buildIndex);

  void frames(int count = 1, double dt = kFrame);
  // Steps whole frames until at least `seconds` of unscaled time have passed.
  void runFor(double seconds, double dt = kFrame);
  void pressKey(engine::Key key);

  engine::GameObject& obj(std::string_view name);
  bool shown(std::string_view name) { return obj(name).activeSelf(); }
  engine::Text& text(std::string_view name);
  engine::Image& image(std::string_view name);
  engine::RectTransform& rect(std::string_view name);
  template <class C>
  C& component(std::string_view name) {
    C* c = obj(name).getComponent<C>();
    if (!c) throw std::runtime_error("no such component on " + std::string(name));
    return *c;
  }

  // Fields as the scene loader and the scenario driver see them, private ones included.
  double number(engine::Component& c, const std::string& field);
  void setNumber(engine::Component& c, const std::string& field, double value);
  bool flag(engine::Component& c, const std::string& field);
  game::UIController& hud();
  float remaining();
  void setRemaining(float seconds);

  int getInt(const std::string& key) { return store->getInt(key); }
  // Adds a contact as physics would: the truck collides with the named object.
  void collide(std::string_view truck, std::string_view other);
  // The collider of `mover` enters the trigger volume `volume`; both sides hear of it.
  void enterTrigger(std::string_view mover, std::string_view volume);
  std::vector<std::string> adRequests();
  bool hasError(std::string_view fragment) const;

  LevelOptions levelOptions;
  CodeScenes scenes;
  engine::Log log;
  std::unique_ptr<engine::World> world;
  engine::MemoryStore* store = nullptr;
  engine::Device* device = nullptr;
  engine::Input* input = nullptr;
  engine::Audio* audio = nullptr;

 private:
  void buildLevel(engine::Scene& scene, bool mode2);
  void buildHud(engine::Scene& scene);
  void buildSplash(engine::Scene& scene);
  void buildMenu(engine::Scene& scene);
  std::vector<engine::Key> pending_;
};

}  // namespace game_test
