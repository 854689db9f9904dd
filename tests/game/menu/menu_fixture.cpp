/*
 * Starts a game runtime for each test, steps it in fixed frames and gives checked access to the
 * menu and the garage. The store is usable as soon as the constructor is done, so a test can write
 * saved progress first and then call launchMenu(). menu() and garage() need that launch, because
 * they read the Instance pointers of live components. A failed start or an unset reference throws,
 * which ends the test with a message.
 */
#include "game/menu/menu_fixture.h"

#include <stdexcept>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/device/device.h"
#include "game/garage/garage_controller.h"
#include "game/menu/main_menu.h"
#include "game/scenes/build_index.h"
#include "game/startup/ads_manager.h"

namespace menu_test {
namespace {

game::RuntimeOptions options() {
  game::RuntimeOptions o;
  o.memoryStore = true;
  o.logToStderr = false;
  return o;
}

}  // namespace

MenuTest::MenuTest() : runtime(options()) {
  std::string error;
  if (!runtime.init(error)) throw std::runtime_error(error);
  // The last argument is the address; returning true reports the browser as started.
  runtime.device().setSpawner([this](const std::vector<std::string>& argv) {
    opened.push_back(argv.back());
    return true;
  });
  runtime.device().forceNetwork(true);
}

void MenuTest::launchMenu() {
  if (!runtime.launch(game::scenes::kMenu)) throw std::runtime_error("the menu did not load");
  frames(1);
}

void MenuTest::frames(int count) {
  for (int i = 0; i < count; ++i)
    runtime.frame(kFrame);
}

void MenuTest::runFor(double seconds) {
  // The small margin absorbs rounding in the summed steps, so three seconds take 180 frames and
  // not 181.
  for (double t = 0; t + 1e-9 < seconds; t += kFrame)
    runtime.frame(kFrame);
}

engine::Store& MenuTest::store() {
  return runtime.store();
}

game::MainMenu& MenuTest::menu() {
  if (!game::MainMenu::Instance) throw std::runtime_error("no live main menu");
  return *game::MainMenu::Instance;
}

game::GarageController& MenuTest::garage() {
  if (!game::GarageController::Instance) throw std::runtime_error("no live garage");
  return *game::GarageController::Instance;
}

bool MenuTest::open(const engine::Live<engine::GameObject>& o) {
  return open(o.get());
}

bool MenuTest::open(const engine::GameObject* o) {
  if (!o) throw std::runtime_error("an unset reference");
  // An active panel under a hidden parent counts as closed.
  return o->activeInHierarchy();
}

std::vector<std::string> MenuTest::adRequests() {
  return game::AdsManager::Instance(world()).requests();
}

void MenuTest::clearAds() {
  game::AdsManager::Instance(world()).clearRequests();
}

bool MenuTest::logHas(const std::string& fragment) {
  return runtime.log().contains(fragment);
}

}  // namespace menu_test
