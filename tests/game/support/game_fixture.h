// A World with the services the game needs (memory store, device, input, audio, physics) and
// the scenes the generator makes: the small fixture level scenes of tests/fixtures/scenes/ (the
// same trucks, HUD, level manager, checkpoint and finish as the shipped levels, on short courses
// of their own) and the shipped splash, menu and loading scenes. Tests drive a level through
// frames and contacts and reach its parts through the level manager's own lists.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/data/scene_catalogue.h"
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
class GameManager;
class UIController;
}  // namespace game

namespace game_test {

// The scenes the tests play, by build index: the generator's small fixture scene where
// tests/fixtures/scenes/ has one of the same file name (the level scenes), else the shipped one
// (the splash, the menu, the loading screen).
class FixtureScenes : public engine::SceneSource {
 public:
  FixtureScenes();
  // False with `error` when a catalogue cannot be read.
  bool load(engine::World& world, std::string& error);
  int sceneCount() const override { return shipped_ ? shipped_->sceneCount() : 0; }
  std::unique_ptr<engine::Scene> build(engine::World& world, int buildIndex,
                                       std::string& error) override;

 private:
  engine::SceneLoadOptions fixtureOptions_;
  std::unique_ptr<engine::SceneCatalogue> shipped_;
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
  // The trucks are kinematic here: these tests play the level's rules and hand it the contacts
  // themselves, so a truck stays where a test puts it; the driving is for the vehicle tests and
  // the scenarios.
  void startLevel(const std::string& mode, int level, int car = 0);
  // Before the level's first frame: the trucks join the physics world as the game has them, for
  // a test that needs a truck the physics moves.
  void letTrucksMove();
  void launch(int buildIndex);

  void frames(int count = 1, double dt = kFrame);
  // Steps whole frames until at least `seconds` of unscaled time have passed.
  void runFor(double seconds, double dt = kFrame);
  void pressKey(engine::Key key);

  engine::GameObject& obj(std::string_view name);
  bool shown(std::string_view name) { return obj(name).activeSelf(); }
  static bool shown(const engine::GameObject& o) { return o.activeSelf(); }
  engine::Text& text(std::string_view name);
  engine::Image& image(std::string_view name);
  engine::RectTransform& rect(std::string_view name);
  template <class C>
  C& component(std::string_view name) {
    return component<C>(obj(name));
  }
  template <class C>
  static C& component(engine::GameObject& o) {
    C* c = o.getComponent<C>();
    if (!c) throw std::runtime_error("no such component on " + o.name());
    return *c;
  }

  // The level scene's parts, through the level manager's own lists.
  game::GameManager& gm();
  engine::GameObject& truck(int car = 0);
  engine::GameObject& level(int index);
  engine::GameObject& startPoint(int level);
  // An object of the level that startLevel chose (inactive ones too), not another level's.
  engine::GameObject& inLevel(std::string_view name);
  engine::GameObject& taggedInLevel(std::string_view tag);
  engine::GameObject& checkpoint() { return inLevel("CheckPoint"); }
  engine::GameObject& finishLine() { return inLevel("FinishLine"); }
  engine::GameObject& water() { return taggedInLevel("water"); }

  // Fields as the scene loader and the scenario driver see them, private ones included.
  double number(engine::Component& c, const std::string& field);
  void setNumber(engine::Component& c, const std::string& field, double value);
  bool flag(engine::Component& c, const std::string& field);
  game::UIController& hud();
  float remaining();
  void setRemaining(float seconds);

  int getInt(const std::string& key) { return store->getInt(key); }
  // Adds a contact as physics would: the truck collides with the other object.
  void collide(engine::GameObject& truck, engine::GameObject& other);
  // The collider of `mover` enters the trigger volume `volume`; both sides hear of it.
  void enterTrigger(engine::GameObject& mover, engine::GameObject& volume);
  std::vector<std::string> adRequests();
  // Puts the scene's banner holders away: they ask for banners of their own as their panels
  // come and go (their own tests see to that), so that a test counts only what the rule it
  // tests asks for.
  void putAwayBannerHolders();
  bool hasError(std::string_view fragment) const;

  FixtureScenes scenes;
  engine::Log log;
  std::unique_ptr<engine::World> world;
  engine::MemoryStore* store = nullptr;
  engine::Device* device = nullptr;
  engine::Input* input = nullptr;
  engine::Audio* audio = nullptr;

 protected:
  // Called when launch has loaded a scene, before its first frame.
  virtual void sceneLoaded(int /*buildIndex*/) {}

 private:
  void holdTrucksStill();
  std::vector<engine::Key> pending_;
  int level_ = 0;
};

}  // namespace game_test
