/*
 * Builds a fresh game world for each test, loads a scene into it and drives it by whole frames.
 * The constructor registers the services first, because reading the scene catalogue needs the
 * world's audio clips. startLevel writes the menu's choices to the store and remembers the level,
 * then launch loads the scene, makes the trucks kinematic and calls the sceneLoaded hook, all
 * before the first frame. From there frames feeds queued keys into each world step. Lookups by
 * name throw when nothing is found, so a test stops with a message instead of using a null
 * pointer.
 */
#include "game/support/game_fixture.h"

#include <cmath>
#include <filesystem>
#include <stdexcept>

#include "engine/audio/audio.h"
#include "engine/audio/audio_clips.h"
#include "engine/data/scene_loader.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/hud/ui_controller.h"
#include "game/level/game_manager.h"
#include "game/startup/ads_manager.h"
#include "game/startup/show_rect_banner.h"
#include "game/startup/show_small_banner.h"
#include "game/startup/small_banner_right.h"

namespace game_test {

using engine::GameObject;
using engine::Live;

namespace {

const std::filesystem::path kFixtureScenes =
    std::filesystem::path(RIGWAY_TEST_DIR) / "fixtures/scenes";
// The source tree's own assets: the tests play the files that are committed.
const std::filesystem::path kAssets =
    std::filesystem::path(RIGWAY_TEST_DIR).parent_path() / "assets";
// Must stay below kAssets: constants of one file are initialised in the order they are defined.
const std::filesystem::path kShippedScenes = kAssets / "scenes";

// Gives the first match in visiting order, or null. The callback cannot end the visit, so the
// check of found keeps later matches from replacing the first.
GameObject* findIn(GameObject& root, const std::function<bool(const GameObject&)>& match) {
  GameObject* found = nullptr;
  root.visit([&](GameObject& o) {
    if (!found && match(o)) found = &o;
  });
  return found;
}

}  // namespace

FixtureScenes::FixtureScenes() {
  fixtureOptions_.sceneRoot = kFixtureScenes;
}

bool FixtureScenes::load(engine::World& world, std::string& error) {
  auto* clips = world.service<engine::AudioClips>();
  // Holds a plain pointer to the world's clip service, which must therefore be registered before
  // load. The copy made below shares this loader, so both scene folders take their clips from the
  // same service.
  fixtureOptions_.loadClip = [clips](const std::string& path, std::string& err) {
    return clips->get(path, err);
  };
  engine::SceneLoadOptions shipped = fixtureOptions_;
  shipped.sceneRoot = kShippedScenes;
  shipped_ = std::make_unique<engine::SceneCatalogue>(shipped);
  return shipped_->load(error);
}

std::unique_ptr<engine::Scene> FixtureScenes::build(engine::World& world, int buildIndex,
                                                    std::string& error) {
  // An index out of range goes to the shipped catalogue as well, because entries().at would throw
  // on it. Before load has run the result is null and error stays untouched.
  if (!shipped_ || buildIndex < 0 || buildIndex >= sceneCount())
    return shipped_ ? shipped_->build(world, buildIndex, error) : nullptr;
  const std::string& file = shipped_->entries().at(static_cast<std::size_t>(buildIndex)).file;
  // The file name alone decides, and the fixture scene is loaded under the same build index, so
  // the game finds it where it expects the shipped one.
  if (!std::filesystem::exists(kFixtureScenes / file))
    return shipped_->build(world, buildIndex, error);
  return engine::SceneLoader(world, fixtureOptions_).load(file, buildIndex, error);
}

GameTest::GameTest() {
  log.setStderr(false);
  world = std::make_unique<engine::World>(log);
  // Registered under the engine::Store interface, but kept as the MemoryStore it was just created
  // as; the cast relies on that.
  store = &static_cast<engine::MemoryStore&>(
      world->addService<engine::Store>(std::make_unique<engine::MemoryStore>()));
  // The callback reports success and does nothing else, so opening a page leaves only its trace in
  // the log.
  device = &world->addService(
      std::make_unique<engine::Device>(log, [](const std::vector<std::string>&) { return true; }));
  // Online by default, whatever the machine's own connection; a test can force it off afterwards.
  device->forceNetwork(true);
  input = &world->addService(std::make_unique<engine::Input>());
  audio = &world->addService(std::make_unique<engine::Audio>());
  world->addService(std::make_unique<engine::PhysicsWorld>());
  world->addService(std::make_unique<engine::AudioClips>(kAssets));
  std::string error;
  if (!scenes.load(*world, error)) throw std::runtime_error(error);
  // The world uses both scenes and log; they are declared before it in the fixture and so are
  // destroyed after it.
  world->setSceneSource(&scenes);
}

GameTest::~GameTest() = default;

// The choices are stored before launch so that they are there when the level's components start.
// Any mode other than "Mode2" takes the mode-1 key and scene.
void GameTest::startLevel(const std::string& mode, int level, int car) {
  store->setString("GameMode", mode);
  store->setInt(mode == "Mode2" ? "selectedlevelmode2" : "selectedlevelmode1", level);
  store->setInt("CurrentCar", car);
  level_ = level;
  launch(mode == "Mode2" ? kMode2Scene : kMode1Scene);
}

void GameTest::launch(int buildIndex) {
  if (!world->loadSceneNow(buildIndex)) throw std::runtime_error("cannot build test scene");
  holdTrucksStill();
  sceneLoaded(buildIndex);
}

void GameTest::letTrucksMove() {
  for (const auto& car : gm().cars)
    if (auto* body = car ? car->getComponent<engine::Rigidbody>() : nullptr)
      body->isKinematic = false;
}

void GameTest::holdTrucksStill() {
  // The trucks wake with the level manager's Start, after this: their bodies join the physics
  // world as kinematic ones.
  auto* manager = world->findFirst<game::GameManager>(true);
  // Scenes without a level manager, such as the splash, have no trucks to hold.
  if (!manager) return;
  for (const auto& car : manager->cars)
    if (auto* body = car ? car->getComponent<engine::Rigidbody>() : nullptr)
      body->isKinematic = true;
}

void GameTest::frames(int count, double dt) {
  for (int i = 0; i < count; ++i) {
    input->beginFrame();
    // The queue is emptied in the first frame, so a key is down for exactly one step even when
    // count is larger. The clear is needed because a moved-from vector has no promised content.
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
  // Rounded, not cut off, so that a floating-point quotient just under a whole number does not
  // lose a frame: 24.9 s gives 1494 frames.
  int count = static_cast<int>(std::lround(seconds / dt));
  frames(count, dt);
}

// Only queues the key; nothing sees it until the next call of frames or runFor.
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

// Only the truck is told of the contact, with the other object as its partner; the other side
// hears nothing.
void GameTest::collide(GameObject& truck, GameObject& other) {
  engine::Collision c;
  c.gameObject = &other;
  c.collider = other.getComponentInChildren<engine::Collider>(true);
  world->sendCollisionEnter(truck, c);
}

void GameTest::enterTrigger(GameObject& mover, GameObject& volume) {
  // A truck's collider sits on its body, a child of the object with the rigid body.
  auto* moverCollider = mover.getComponentInChildren<engine::Collider>(true);
  // Looked up on the volume itself, not among its children, unlike the mover's.
  auto* volumeCollider = volume.getComponent<engine::Collider>();
  if (!moverCollider || !volumeCollider) throw std::runtime_error("trigger without colliders");
  world->sendTriggerEnter(mover, *volumeCollider);
  world->sendTriggerEnter(volume, *moverCollider);
}

game::GameManager& GameTest::gm() {
  auto* manager = world->findFirst<game::GameManager>(true);
  if (!manager) throw std::runtime_error("no level manager in this scene");
  return *manager;
}

GameObject& GameTest::truck(int car) {
  // An index out of range throws from at(); an empty slot in the list throws below.
  GameObject* o = gm().cars.at(static_cast<std::size_t>(car)).get();
  if (!o) throw std::runtime_error("no truck " + std::to_string(car));
  return *o;
}

GameObject& GameTest::level(int index) {
  GameObject* o = gm().levels.at(static_cast<std::size_t>(index)).get();
  if (!o) throw std::runtime_error("no level " + std::to_string(index));
  return *o;
}

GameObject& GameTest::startPoint(int levelIndex) {
  GameObject* o = gm().startlevelpostion.at(static_cast<std::size_t>(levelIndex)).get();
  if (!o) throw std::runtime_error("no start point " + std::to_string(levelIndex));
  return *o;
}

// Searches only under the level startLevel chose, since levels can hold objects of the same name.
// Until startLevel runs, level_ is 0.
GameObject& GameTest::inLevel(std::string_view name) {
  GameObject* o = findIn(level(level_), [&](const GameObject& g) { return g.name() == name; });
  if (!o)
    throw std::runtime_error("level " + std::to_string(level_) + " has no " + std::string(name));
  return *o;
}

GameObject& GameTest::taggedInLevel(std::string_view tag) {
  GameObject* o = findIn(level(level_), [&](const GameObject& g) { return g.tag() == tag; });
  if (!o)
    throw std::runtime_error("level " + std::to_string(level_) + " has nothing tagged " +
                             std::string(tag));
  return *o;
}

void GameTest::putAwayBannerHolders() {
  for (auto* holder : world->findAll<game::SmallBannerRight>(true)) {
    holder->cancelAllInvokes();  // its timed call would run on with the object away
    holder->gameObject().setActive(false);
  }
  for (auto* holder : world->findAll<game::ShowSmallBanner>(true))
    holder->gameObject().setActive(false);
  for (auto* holder : world->findAll<game::ShowRectBanner>(true))
    holder->gameObject().setActive(false);
}

std::vector<std::string> GameTest::adRequests() {
  return game::AdsManager::Instance(*world).requests();
}

bool GameTest::hasError(std::string_view fragment) const {
  // Reads the log from its beginning, so an error from any earlier step of the test counts too.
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
  // The setter reports a refused value as text; an empty string means it was taken.
  std::string error = f->set(&c, engine::FieldValue(value));
  if (!error.empty()) throw std::runtime_error(error);
}

bool GameTest::flag(engine::Component& c, const std::string& field) {
  const engine::FieldInfo* f = c.typeInfo().field(field);
  if (!f) throw std::runtime_error("no field " + field);
  return f->get(&c).as<bool>();
}

game::UIController& GameTest::hud() {
  auto* ui = world->findFirst<game::UIController>(true);
  if (!ui) throw std::runtime_error("no HUD in this scene");
  return *ui;
}
float GameTest::remaining() {
  return static_cast<float>(number(hud(), "remainingTime"));
}
void GameTest::setRemaining(float seconds) {
  setNumber(hud(), "remainingTime", seconds);
}

}  // namespace game_test
