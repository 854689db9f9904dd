#include "game/support/game_fixture.h"

#include <stdexcept>

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/hud/level_record.h"
#include "game/hud/ui_controller.h"
#include "game/level/check_point.h"
#include "game/level/colliderscript.h"
#include "game/level/game_manager.h"
#include "game/level/spark_controller.h"
#include "game/level/truck_play.h"
#include "game/level_select/load_cpntroller.h"
#include "game/loading/loading.h"
#include "game/menu/main_menu.h"
#include "game/startup/ads_manager.h"
#include "game/startup/no_internet_notice.h"
#include "game/startup/splash_screen.h"
#include "kits/vehicle/truck_controller.h"

namespace game_test {

using engine::GameObject;
using engine::Live;

void CodeScenes::set(int buildIndex, Filler filler) {
  if (static_cast<int>(fillers_.size()) <= buildIndex) fillers_.resize(buildIndex + 1);
  fillers_[static_cast<std::size_t>(buildIndex)] = std::move(filler);
}

std::unique_ptr<engine::Scene> CodeScenes::build(engine::World& world, int buildIndex,
                                                 std::string& error) {
  const Filler& filler = fillers_.at(static_cast<std::size_t>(buildIndex));
  if (!filler) {
    error = "no such test scene";
    return nullptr;
  }
  auto scene =
      std::make_unique<engine::Scene>(world, buildIndex, "scene" + std::to_string(buildIndex));
  filler(*scene);
  for (const Filler& extra : extras_)
    extra(*scene);
  return scene;
}

void CodeScenes::addToEveryScene(Filler extra) {
  extras_.push_back(std::move(extra));
}

namespace {

std::shared_ptr<engine::AudioClip> clip(const std::string& name) {
  return engine::AudioClip::fromSamples(name, 1000, std::vector<float>(2000, 0.25f));
}

GameObject& child(GameObject& parent, const std::string& name, bool active = true) {
  GameObject& c = parent.createChild(name);
  c.setActive(active);
  return c;
}

GameObject& root(engine::Scene& scene, const std::string& name, bool active = true) {
  GameObject& o = scene.createRoot(name);
  o.setActive(active);
  return o;
}

engine::BoxCollider& box(GameObject& o, bool trigger) {
  auto& c = o.addComponent<engine::BoxCollider>();
  c.isTrigger = trigger;
  return c;
}

GameObject& tagged(engine::Scene& scene, const std::string& name, const std::string& tag,
                   engine::Vec3 at, bool trigger) {
  GameObject& o = root(scene, name);
  o.setTag(tag);
  o.transform().setPosition(at);
  box(o, trigger);
  return o;
}

// Objects of a scene still being built: the World cannot find them yet.
GameObject& inScene(engine::Scene& scene, std::string_view name) {
  GameObject* found = nullptr;
  for (GameObject* r : scene.roots())
    r->visit([&](GameObject& o) {
      if (!found && o.name() == name) found = &o;
    });
  if (!found) throw std::runtime_error("test scene has no " + std::string(name));
  return *found;
}

}  // namespace

GameTest::GameTest() {
  log.setStderr(false);
  world = std::make_unique<engine::World>(log);
  store = &static_cast<engine::MemoryStore&>(
      world->addService<engine::Store>(std::make_unique<engine::MemoryStore>()));
  device = &world->addService(
      std::make_unique<engine::Device>(log, [](const std::vector<std::string>&) { return true; }));
  device->forceNetwork(true);
  input = &world->addService(std::make_unique<engine::Input>());
  audio = &world->addService(std::make_unique<engine::Audio>());
  world->addService(std::make_unique<engine::PhysicsWorld>());
  scenes.set(kSplashScene, [this](engine::Scene& s) { buildSplash(s); });
  scenes.set(kMenuScene, [this](engine::Scene& s) { buildMenu(s); });
  scenes.set(kMode1Scene, [this](engine::Scene& s) { buildLevel(s, false); });
  scenes.set(kMode2Scene, [this](engine::Scene& s) { buildLevel(s, true); });
  scenes.set(kLoadingScene, [](engine::Scene& s) {
    GameObject& o = root(s, "Loader");
    auto& l = o.addComponent<game::loading>();
    GameObject& panel = child(o, "LoaderPanel");
    l.fillimage = &child(panel, "LoaderBar").addComponent<engine::Image>();
    l.fillimage->setFillAmount(0);
    l.loadingpanel2 = &panel;
  });
  world->setSceneSource(&scenes);
}

GameTest::~GameTest() = default;

void GameTest::startLevel(const std::string& mode, int level, int car) {
  store->setString("GameMode", mode);
  store->setInt(mode == "Mode2" ? "selectedlevelmode2" : "selectedlevelmode1", level);
  store->setInt("CurrentCar", car);
  launch(mode == "Mode2" ? kMode2Scene : kMode1Scene);
}

void GameTest::launch(int buildIndex) {
  if (!world->loadSceneNow(buildIndex)) throw std::runtime_error("cannot build test scene");
}

void GameTest::frames(int count, double dt) {
  for (int i = 0; i < count; ++i) {
    input->beginFrame();
    std::vector<engine::Key> pressed = std::move(pending_);
    pending_.clear();
    for (engine::Key k : pressed)
      input->pressKey(k);
    world->step(dt);
    for (engine::Key k : pressed)
      input->releaseKey(k);
  }
}

void GameTest::runFor(double seconds, double dt) {
  int count = static_cast<int>(seconds / dt + 0.5);
  frames(count, dt);
}

void GameTest::pressKey(engine::Key key) {
  pending_.push_back(key);
}

GameObject& GameTest::obj(std::string_view name) {
  GameObject* o = world->findIncludingInactive(name);
  if (!o) throw std::runtime_error("no object named " + std::string(name));
  return *o;
}

engine::Text& GameTest::text(std::string_view name) {
  return component<engine::Text>(name);
}
engine::Image& GameTest::image(std::string_view name) {
  return component<engine::Image>(name);
}
engine::RectTransform& GameTest::rect(std::string_view name) {
  return component<engine::RectTransform>(name);
}

void GameTest::collide(std::string_view truck, std::string_view other) {
  engine::Collision c;
  c.gameObject = &obj(other);
  c.collider = obj(other).getComponent<engine::Collider>();
  world->sendCollisionEnter(obj(truck), c);
}

void GameTest::enterTrigger(std::string_view mover, std::string_view volume) {
  auto* moverCollider = obj(mover).getComponent<engine::Collider>();
  auto* volumeCollider = obj(volume).getComponent<engine::Collider>();
  if (!moverCollider || !volumeCollider) throw std::runtime_error("trigger without colliders");
  world->sendTriggerEnter(obj(mover), *volumeCollider);
  world->sendTriggerEnter(obj(volume), *moverCollider);
}

std::vector<std::string> GameTest::adRequests() {
  return game::AdsManager::Instance(*world).requests();
}

bool GameTest::hasError(std::string_view fragment) const {
  for (const auto& line : log.linesSince(0))
    if (line.level == engine::LogLevel::Error && line.text.find(fragment) != std::string::npos)
      return true;
  return false;
}

double GameTest::number(engine::Component& c, const std::string& field) {
  const engine::FieldInfo* f = c.typeInfo().field(field);
  if (!f) throw std::runtime_error("no field " + field);
  double out = 0;
  if (!engine::numericValue(f->get(&c), out)) throw std::runtime_error(field + " is no number");
  return out;
}

void GameTest::setNumber(engine::Component& c, const std::string& field, double value) {
  const engine::FieldInfo* f = c.typeInfo().field(field);
  if (!f) throw std::runtime_error("no field " + field);
  std::string error = f->set(&c, engine::FieldValue(value));
  if (!error.empty()) throw std::runtime_error(error);
}

bool GameTest::flag(engine::Component& c, const std::string& field) {
  const engine::FieldInfo* f = c.typeInfo().field(field);
  if (!f) throw std::runtime_error("no field " + field);
  return f->get(&c).as<bool>();
}

game::UIController& GameTest::hud() {
  return component<game::UIController>("HUD");
}
float GameTest::remaining() {
  return static_cast<float>(number(hud(), "remainingTime"));
}
void GameTest::setRemaining(float seconds) {
  setNumber(hud(), "remainingTime", seconds);
}

void GameTest::buildHud(engine::Scene& s) {
  GameObject& hud = root(s, "HUD");
  auto& ui = hud.addComponent<game::UIController>();
  ui.Gamepause = &child(hud, "Gamepause", false);
  ui.Gameover = &child(hud, "Gameover", false);
  ui.Gamecomplete = &child(hud, "Gamecomplete", false);
  GameObject& loading = child(hud, "LoadingPanel", false);
  ui.loadingpanel = &loading;
  ui.fillimage = &child(loading, "LoadingBar").addComponent<engine::Image>();
  ui.truckImage = &child(loading, "LoadingTruck").addComponent<engine::RectTransform>();
  ui.LevelFailText = &child(hud, "LevelFailText", false);
  ui.SelectDrivebtn = &child(hud, "SelectDrivebtn", false);
  GameObject& cut = child(hud, "Cutscenepanel");
  ui.Cutscenepanel = &cut;
  ui.countdownText = &child(cut, "CountdownText").addComponent<engine::Text>();
  ui.Countdownsound = &child(hud, "CountdownSound").addComponent<engine::AudioSource>();
  ui.Countdownsound->clip = clip("countdown");
  ui.Countdownsound->playOnAwake = false;
  engine::Live<engine::Text> timer(&child(hud, "TimerText").addComponent<engine::Text>());
  engine::FieldValue timerRef(static_cast<engine::Component*>(timer.get()));
  game::UIController::staticType().field("timerText")->set(&ui, timerRef);
  auto& slider = child(hud, "MusicSlider").addComponent<engine::Slider>();
  slider.target = &hud;
  slider.targetType = "UIController";
  slider.method = "SetMusicVolume";
  ui.MusicSlider = &slider;
  child(hud, "LevelcomText", false);
  auto& record = child(hud, "LevelRecord").addComponent<game::LevelRecord>();
  GameObject& complete = *ui.Gamecomplete;
  record.timeText = &child(complete, "TimeTaken").addComponent<engine::Text>();
  record.bestText = &child(complete, "BestTime").addComponent<engine::Text>();
  record.newBest = &child(complete, "NewBest", false);
  child(hud, "Levelno").addComponent<engine::Text>();
  child(child(hud, "InstructionPanel", false), "InstructionText").addComponent<engine::Text>();
  auto& music = root(s, "Music").addComponent<engine::AudioSource>();
  music.playOnAwake = false;
}

void GameTest::buildLevel(engine::Scene& s, bool mode2) {
  buildHud(s);
  GameObject& managerObject = root(s, "GameManager");
  auto& gm = managerObject.addComponent<game::GameManager>();
  gm.letterDelay = levelOptions.letterDelay;
  gm.Levelno = inScene(s, "Levelno").getComponent<engine::Text>();
  gm.InstructionPanel = &inScene(s, "InstructionPanel");
  gm.instructionText = inScene(s, "InstructionText").getComponent<engine::Text>();
  gm.levelInstructions = levelOptions.instructions;
  auto& chime = root(s, "Chime").addComponent<engine::AudioSource>();
  chime.clip = clip("chime");
  chime.playOnAwake = false;
  gm.checkedPoint = &chime;
  auto& finishSound = root(s, "FinishSound").addComponent<engine::AudioSource>();
  finishSound.clip = clip("finish");
  finishSound.playOnAwake = false;

  const int levelCount = mode2 ? levelOptions.mode2Levels : levelOptions.mode1Levels;
  GameObject& sparks = root(s, "Sparks");
  sparks.addComponent<game::sparkController>();
  for (int i = 0; i < levelCount; ++i) {
    if (levelOptions.instructions.empty())
      gm.levelInstructions.push_back("Drive " + std::to_string(i));
    GameObject& start = root(s, "Start" + std::to_string(i));
    start.transform().setPositionAndRotation({i * 20.0f, 1, 0},
                                             engine::Quat::euler({0, i * 10.0f, 0}));
    gm.startlevelpostion.emplace_back(&start);
    gm.levels.emplace_back(&root(s, "Level" + std::to_string(i), false));
    child(sparks, "Spark" + std::to_string(i), false);
  }
  for (int car = 0; car < 2; ++car) {
    GameObject& truck = root(s, "Truck" + std::to_string(car), false);
    truck.setTag("Player");
    truck.transform().setPosition({0, 1, -200.0f - car * 20});
    truck.addComponent<engine::Rigidbody>().useGravity = false;
    box(truck, false);
    truck.addComponent<kits::TruckController>();
    auto& play = truck.addComponent<game::TruckPlay>();
    play.Gameover = &inScene(s, "Gameover");
    play.LevelComPanel = &inScene(s, "Gamecomplete");
    play.LevelcomText = &inScene(s, "LevelcomText");
    play.LevelFailText = &inScene(s, "LevelFailText");
    play.FinishSound = &finishSound;
    if (mode2) {
      auto& sensor = truck.addComponent<game::colliderscript>();
      sensor.Gameover = &inScene(s, "Gameover");
      sensor.LevelFailText = &inScene(s, "LevelFailText");
    }
    gm.cars.emplace_back(&truck);
  }
  if (levelOptions.withCheckPoint) {
    GameObject& cp = tagged(s, "Checkpoint", "Untagged", {500, 1, 500}, true);
    cp.transform().setRotation(engine::Quat::euler({0, 90, 0}));
    cp.addComponent<game::checkPoint>();
    child(cp, "Marker");
  }
  tagged(s, "Water", "water", {0, -500, 0}, false);
  tagged(s, "Plane", "Plane", {0, -600, 0}, false);
  tagged(s, "Rock", "environment", {0, -700, 0}, false);
  tagged(s, "Ground", "Untagged", {0, -800, 0}, false);
  tagged(s, "Finish", mode2 ? "Finish2" : "Finish", {-500, 1, 0}, true);
  if (!mode2) {
    GameObject& selector = root(s, "LevelSelector");
    selector.addComponent<game::Load_Cpntroller>();
    for (int i = 0; i < levelCount; ++i)
      child(selector, "Choice" + std::to_string(i), false);
  }
}

void GameTest::buildSplash(engine::Scene& s) {
  GameObject& splashObject = root(s, "Splash");
  auto& splash = splashObject.addComponent<game::SplashScreen>();
  GameObject& loading = child(splashObject, "SplashLoading", false);
  splash.loadingPanel = &loading;
  splash.fillimage = &child(loading, "SplashBar").addComponent<engine::Image>();
  splash.truckImage = &child(loading, "SplashTruck").addComponent<engine::RectTransform>();
  splash.privacyPolicy = &child(splashObject, "Privacy");
  GameObject& noticeCanvas = root(s, "NoticeCanvas");
  auto& notice = noticeCanvas.addComponent<game::NoInternetNotice>();
  GameObject& panel = child(noticeCanvas, "NoInternet", false);
  notice.notice = &panel;
  splash.NoInternetonnection = &panel;
}

void GameTest::buildMenu(engine::Scene& s) {
  GameObject& menuObject = root(s, "Menu");
  auto& menu = menuObject.addComponent<game::MainMenu>();
  menu.MainMenuPanel = &child(menuObject, "MainMenuPanel");
  menu.Modepanel = &child(menuObject, "Modepanel");
  menu.Mode1SimulationLevelPanel = &child(menuObject, "Mode1SimulationLevelPanel", false);
  menu.Mode2StuntLevelPanel = &child(menuObject, "Mode2StuntLevelPanel", false);
  menu.LevelSelectionPanel = &child(menuObject, "LevelSelectionPanel", false);
  menu.Topbarpanel = &child(menuObject, "Topbarpanel");
  GameObject& loading = child(menuObject, "MenuLoading", false);
  menu.Loadingpanel = &loading;
  menu.fillimage = &child(loading, "MenuBar").addComponent<engine::Image>();
  menu.fillimage->setFillAmount(0);
  menu.truckImage = &child(loading, "MenuTruck").addComponent<engine::RectTransform>();
}

}  // namespace game_test
