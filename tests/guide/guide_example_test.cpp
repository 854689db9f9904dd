// The guide's "Adding a component" followed through: the example component's own files and its
// one registration line make it known to the type listing; a scene made from the generator's
// building blocks, with its names checked against that listing, loads it; the frame loop runs
// it; a button reaches its operation by name.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <unistd.h>

#include "beacon.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/data/scene_loader.h"
#include "engine/data/type_listing.h"
#include "engine/log/log.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_system.h"

namespace guide_example {
namespace {

namespace fs = std::filesystem;

class GuideExample : public ::testing::Test {
 protected:
  GuideExample() {
    log.setStderr(false);
    world.addService(std::make_unique<engine::UiSystem>());
    dir = fs::temp_directory_path() / ("rigway-guide-" + std::to_string(::getpid()));
    fs::create_directories(dir);
  }
  ~GuideExample() override {
    std::error_code ec;
    fs::remove_all(dir, ec);
  }

  // What `make types` and the generator do, for this one scene; the generator's exit status.
  int makeScene(const std::string& listing) {
    std::ofstream(dir / "types.json") << listing;
    std::string command = std::string(RIGWAY_PYTHON) + " '" + RIGWAY_TEST_DIR +
                          "/guide/beacon_scene.py' '" + (dir / "types.json").string() + "' '" +
                          (dir / "beacon.json").string() + "' 2>" + (dir / "errors").string();
    return std::system(command.c_str());
  }
  std::string generatorErrors() {
    std::ifstream in(dir / "errors");
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  bool anyErrorLine() const {
    for (const auto& line : log.linesSince(0))
      if (line.level == engine::LogLevel::Error) return true;
    return false;
  }

  void load() {
    std::string error;
    auto scene = engine::SceneLoader(world, {dir, nullptr}).load("beacon.json", 0, error);
    ASSERT_TRUE(scene) << error;
    world.installScene(std::move(scene));
  }

  bool lampShown() { return world.findIncludingInactive("Lamp")->activeSelf(); }
  void runFor(double seconds) {
    for (double t = 0; t + 1e-9 < seconds; t += 1.0 / 60)
      world.step(1.0 / 60);
  }

  engine::Log log;
  engine::World world{log};
  fs::path dir;
};

TEST_F(GuideExample, TheRegistrationLineAloneMakesItKnown) {
  const engine::TypeInfo* type = world.types().find("Beacon");
  ASSERT_NE(type, nullptr);
  EXPECT_NE(type->field("lamp"), nullptr);
  EXPECT_NE(type->field("period"), nullptr);
  EXPECT_NE(type->op("Blink"), nullptr);
  EXPECT_NE(engine::typeListingText(world.types()).find(R"({"name": "Beacon",)"),
            std::string::npos);
}

TEST_F(GuideExample, ItsGeneratedSceneLoadsAndBlinksWithTheFrames) {
  ASSERT_EQ(makeScene(engine::typeListingText(world.types())), 0) << generatorErrors();
  load();
  runFor(0.1);
  EXPECT_TRUE(lampShown());
  runFor(0.25);
  EXPECT_FALSE(lampShown());
  runFor(0.25);
  EXPECT_TRUE(lampShown());
  runFor(0.25);
  ASSERT_FALSE(lampShown());
  // The button calls Blink by name: the lamp comes back at once and the count starts over.
  world.findIncludingInactive("BlinkButton")->getComponent<engine::Button>()->click();
  EXPECT_TRUE(lampShown());
  runFor(0.2);
  EXPECT_TRUE(lampShown());
  EXPECT_FALSE(anyErrorLine());
}

TEST_F(GuideExample, TheGeneratorRefusesItsSceneWithoutTheRegistration) {
  // A listing from before the component was registered: the scene is not made.
  engine::TypeRegistry without;
  for (const std::string& name : world.types().names())
    if (name != "Beacon") without.add(*world.types().find(name));
  EXPECT_NE(makeScene(engine::typeListingText(without)), 0);
  EXPECT_NE(generatorErrors().find("object 'Beacon': no component type 'Beacon'"),
            std::string::npos)
      << generatorErrors();
  EXPECT_FALSE(fs::exists(dir / "beacon.json"));
}

}  // namespace
}  // namespace guide_example
