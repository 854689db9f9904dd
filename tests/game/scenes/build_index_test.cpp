// The game's named build indices and the shipped catalogue's order agree.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/world.h"
#include "engine/data/scene_catalogue.h"
#include "engine/log/log.h"
#include "game/scenes/build_index.h"

namespace game_test {
namespace {

TEST(BuildIndex, NamesTheCataloguesScenesInItsOrder) {
  // Goes up from the tests directory to the shipped assets, so the check runs against the real
  // catalogue rather than a test copy.
  engine::SceneCatalogue catalogue(engine::SceneLoadOptions{
      std::filesystem::path(RIGWAY_TEST_DIR).parent_path() / "assets/scenes", nullptr});
  std::string error;
  ASSERT_TRUE(catalogue.load(error)) << error;
  struct Named {
    int index;
    const char* name;
  };
  // Each constant is a position in the catalogue, so reordering the scenes there without changing
  // the constants would make them name other scenes.
  for (const Named& n : {Named{game::scenes::kSplash, "splash"}, Named{game::scenes::kMenu, "menu"},
                         Named{game::scenes::kMode1, "mode1"}, Named{game::scenes::kMode2, "mode2"},
                         Named{game::scenes::kLoading, "loading"}}) {
    // Stops the test here when an index is too large, because at() below would throw.
    ASSERT_LT(n.index, catalogue.sceneCount()) << n.name;
    EXPECT_EQ(catalogue.entries().at(static_cast<std::size_t>(n.index)).name, n.name);
  }
}

}  // namespace
}  // namespace game_test
