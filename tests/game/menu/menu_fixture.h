// The shipped main menu scene (assets/scenes/menu.json, as tools/make_scenes.py writes it) run
// by the game's own runtime with a memory store. The device records the addresses it is asked
// to open instead of starting a browser. Tests reach the scene's parts through the references
// of MainMenu and GarageController, as the scene binds them.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/live.h"
#include "game/game_runtime.h"

namespace engine {
class GameObject;
class Store;
class World;
}  // namespace engine

namespace game {
class GarageController;
class MainMenu;
}  // namespace game

namespace menu_test {

// Names the cases of a table after their `name` member.
struct NamedCase {
  template <class Param>
  std::string operator()(const ::testing::TestParamInfo<Param>& info) const {
    return info.param.name;
  }
};

class MenuTest : public ::testing::Test {
 public:
  static constexpr double kFrame = 1.0 / 60;

  MenuTest();

  // Loads the menu scene now and runs its first frame, in which its components start.
  void launchMenu();
  void frames(int count = 1);
  void runFor(double seconds);
  // One frame in which `feed` adds input events (touches) before the step.
  template <class Feed>
  void frameWith(Feed&& feed) {
    runtime.frame(kFrame, std::forward<Feed>(feed));
  }

  engine::World& world() { return runtime.world(); }
  engine::Store& store();
  game::MainMenu& menu();
  game::GarageController& garage();
  static bool open(const engine::Live<engine::GameObject>& o);
  static bool open(const engine::GameObject* o);

  std::vector<std::string> adRequests();
  void clearAds();
  bool logHas(const std::string& fragment);

  game::GameRuntime runtime;
  std::vector<std::string> opened;
};

}  // namespace menu_test
