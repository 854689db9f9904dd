// Where the game finds its scenes and sounds: a folder the player names, else the environment,
// else beside the program, and never a folder that holds no assets.
#include "engine/data/asset_dir.h"

#include <stdlib.h>

#include <fstream>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/store/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using engine::test_support::TempDir;

class AssetDirTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const char* v = getenv(engine::kAssetDirVariable)) saved_ = v;
    unsetenv(engine::kAssetDirVariable);
  }
  void TearDown() override {
    if (saved_)
      setenv(engine::kAssetDirVariable, saved_->c_str(), 1);
    else
      unsetenv(engine::kAssetDirVariable);
  }
  // An asset folder as the game ships one: its scene catalogue is what marks it.
  fs::path makeAssets(const std::string& name) {
    fs::path dir = temp_ / name;
    fs::create_directories(dir / "scenes");
    std::ofstream(dir / "scenes" / "catalogue.json") << R"({"scenes": []})";
    return dir;
  }

  TempDir temp_;
  std::optional<std::string> saved_;
};

TEST_F(AssetDirTest, BesideTheProgramTheInstalledPlaceComesFirstThenTheBuildTreesOwn) {
  auto candidates = engine::assetDirCandidates("/opt/games/rigway/bin");
  ASSERT_EQ(candidates.size(), 3u);
  EXPECT_EQ(candidates[0], fs::path("/opt/games/rigway/share/rigway"));
  EXPECT_EQ(candidates[1], fs::path("/opt/games/rigway/bin/assets"));
  EXPECT_EQ(candidates[2], fs::path("/opt/games/rigway/assets"));
  EXPECT_TRUE(engine::assetDirCandidates("").empty());
}

TEST_F(AssetDirTest, OnlyAFolderWithTheSceneCatalogueCounts) {
  EXPECT_TRUE(engine::looksLikeAssetDir(makeAssets("good")));
  fs::create_directories(temp_ / "empty" / "scenes");
  EXPECT_FALSE(engine::looksLikeAssetDir(temp_ / "empty"));
  EXPECT_FALSE(engine::looksLikeAssetDir(temp_ / "missing"));
  EXPECT_FALSE(engine::looksLikeAssetDir(""));
}

TEST_F(AssetDirTest, TheNamedFolderWinsOverTheEnvironmentAndABadOneIsAnError) {
  fs::path named = makeAssets("named");
  fs::path fromEnv = makeAssets("env");
  setenv(engine::kAssetDirVariable, fromEnv.c_str(), 1);
  std::string error;
  EXPECT_EQ(engine::findAssetDir(named.string(), error), named);
  EXPECT_EQ(engine::findAssetDir("", error), fromEnv);

  // A folder the player pointed at is never quietly swapped for another.
  EXPECT_TRUE(engine::findAssetDir((temp_ / "nothing").string(), error).empty());
  EXPECT_NE(error.find("--asset-dir"), std::string::npos) << error;
  EXPECT_NE(error.find("nothing"), std::string::npos) << error;
  setenv(engine::kAssetDirVariable, (temp_ / "nothing").c_str(), 1);
  error.clear();
  EXPECT_TRUE(engine::findAssetDir("", error).empty());
  EXPECT_NE(error.find(engine::kAssetDirVariable), std::string::npos) << error;
}

TEST_F(AssetDirTest, WithoutHintsTheAssetsBesideThisProgramAreFound) {
  // The test program sits one folder below the game's own, whose build tree links the assets.
  std::string error;
  fs::path found = engine::findAssetDir("", error);
  ASSERT_FALSE(found.empty()) << error;
  EXPECT_TRUE(engine::looksLikeAssetDir(found));
  EXPECT_EQ(found, engine::assetDirCandidates(engine::programDir())[2]);
}

}  // namespace
