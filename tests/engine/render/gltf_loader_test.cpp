// Models from glTF files: the tool's own small model comes out where and how it was made (on the
// right side, facing out, in its materials), every shipped model loads with textures that exist,
// and a damaged or hostile file is refused whole with an error that names it.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/data/asset_dir.h"
#include "engine/render/gltf_loader.h"

namespace {

namespace fs = std::filesystem;
using engine::GltfLoader;
using engine::ModelData;
using engine::Vec3;

// Runs GltfLoader against real models on disk and against small glTF texts built in memory. Files
// go through load and byte arrays through parse; both take the name to use in messages and an
// error string to fill, and give back something that tests false on refusal. The refused cases
// share one template, triangleGltf, which joins JSON pieces around an inline buffer, and a
// parameterised test runs them one by one. The same template unspoiled must load, which shows that
// a refusal comes from the spoiled part and not from the template.
std::vector<uint8_t> readFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

const fs::path kTiny = fs::path(RIGWAY_TEST_DIR) / "fixtures" / "models" / "tiny.glb";

TEST(GltfLoaderTest, TheToolsModelKeepsItsPlaceFacesAndMaterials) {
  std::string error;
  auto m = GltfLoader::load(kTiny, "models/tiny.glb", error);
  ASSERT_TRUE(m) << error;
  // An assertion that stops the test, because parts[0] and parts[1] are read below.
  ASSERT_EQ(m->parts.size(), 2u);
  EXPECT_EQ(m->triangleCount(), 14u);
  // Right of the origin, as built: the mirror into the left-handed world was undone.
  EXPECT_NEAR(m->boundsMin.x, 0, 1e-4);
  EXPECT_NEAR(m->boundsMax.x, 1, 1e-4);
  EXPECT_NEAR(m->boundsMin.y, 0, 1e-4);
  EXPECT_NEAR(m->boundsMax.y, 2, 1e-4);
  EXPECT_NEAR(m->boundsMax.z, 1.51, 1e-4);

  const auto& block = m->parts[0];
  EXPECT_EQ(block.material.name, "paint");
  EXPECT_NEAR(block.material.baseColor.r, 0.8, 1e-4);
  EXPECT_NEAR(block.material.shininess, 0.75, 1e-4);
  EXPECT_EQ(block.material.texture, "textures/road.png");
  EXPECT_FALSE(block.material.transparent);
  EXPECT_TRUE(m->parts[1].material.transparent);
  EXPECT_NEAR(m->parts[1].material.baseColor.a, 0.5, 1e-4);

  // Every triangle faces out of the block, the way its normals say (the renderer's front).
  const Vec3 centre{0.5f, 1, 0};
  const auto& mesh = block.mesh;
  // The at() calls throw on an index beyond the vertices, so a bad index fails the test instead of
  // reading stray memory.
  for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const auto& a = mesh.vertices.at(mesh.indices[i]);
    const auto& b = mesh.vertices.at(mesh.indices[i + 1]);
    const auto& c = mesh.vertices.at(mesh.indices[i + 2]);
    // The cross product follows the order of the corners: swapping any two of them turns n round.
    // Only its sign matters below, so it is not normalised, and a triangle without area gives 0
    // and fails both checks.
    Vec3 n = (b.position - a.position).cross(c.position - a.position);
    Vec3 mid = (a.position + b.position + c.position) / 3;
    // The centre is the middle of x 0 to 1 and y 0 to 2, so the way from it to a triangle's middle
    // points out of the block.
    EXPECT_GT(n.dot(mid - centre), 0) << "triangle " << i / 3 << " faces inwards";
    EXPECT_GT(n.dot(a.normal), 0) << "triangle " << i / 3 << " disagrees with its normal";
  }
}

TEST(GltfLoaderTest, EveryShippedModelLoadsAndItsTexturesExist) {
  const fs::path& root = engine::defaultAssetDir();
  int models = 0;
  for (const auto& e : fs::directory_iterator(root / "models")) {
    if (e.path().extension() != ".glb") continue;
    ++models;
    // Both strings are declared here, inside the loop, so an error from one model cannot show up
    // in the report on the next.
    std::string name = "models/" + e.path().filename().string(), error;
    auto m = GltfLoader::load(e.path(), name, error);
    ASSERT_TRUE(m) << error;
    EXPECT_GT(m->triangleCount(), 10u) << name;
    for (const auto& p : m->parts) {
      if (p.material.texture.empty()) continue;
      // Texture names are relative to the asset root, not to the models folder.
      EXPECT_TRUE(fs::exists(root / p.material.texture)) << name << " names " << p.material.texture;
    }
  }
  // Without this count, an empty models folder would pass, as the loop would check nothing.
  EXPECT_GE(models, 3);
}

// A glTF text file around one triangle, with the buffer inline; each case spoils one thing.
struct Broken {
  // Becomes the end of the test's name, so it must be unique in the table and hold only letters,
  // digits and underscores.
  const char* name;
  std::string json;
  // A piece of text the error must contain, so that a case refused for some other reason still
  // fails.
  const char* says;
};

// Packs three bytes into 24 bits and writes them as four 6-bit digits, filling a short last group
// with '='. The 80-byte buffer below makes 26 full groups and one of two bytes, so 108 characters
// ending in one '='.
std::string base64(const std::vector<uint8_t>& d) {
  static const char* abc = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  for (std::size_t i = 0; i < d.size(); i += 3) {
    uint32_t v = static_cast<uint32_t>(d[i]) << 16;
    if (i + 1 < d.size()) v |= static_cast<uint32_t>(d[i + 1]) << 8;
    if (i + 2 < d.size()) v |= d[i + 2];
    out += abc[(v >> 18) & 63];
    out += abc[(v >> 12) & 63];
    out += i + 1 < d.size() ? abc[(v >> 6) & 63] : '=';
    out += i + 2 < d.size() ? abc[v & 63] : '=';
  }
  return out;
}

// 3 positions, 3 normals (36 bytes each), then 3 uint16 indices.
std::string triangleGltf(const std::string& mode, const std::string& attributes, int lastIndex,
                         const std::string& extra, int positionCount = 3,
                         const std::string& primitive = "") {
  // Positions fill bytes 0 to 35, normals 36 to 71 and indices 72 to 77. The bufferViews in the
  // JSON below repeat these offsets as plain numbers, so a change here needs one there.
  std::vector<uint8_t> bin;
  auto put = [&](float f) {
    uint8_t b[4];
    std::memcpy(b, &f, 4);
    bin.insert(bin.end(), b, b + 4);
  };
  // The corners (0,0,0), (1,0,0) and (0,1,0) wind round +Z, which agrees with the normals (0,0,1)
  // that follow.
  for (float f : {0.f, 0.f, 0.f, 1.f, 0.f, 0.f, 0.f, 1.f, 0.f})
    put(f);
  for (int i = 0; i < 3; ++i)
    for (float f : {0.f, 0.f, 1.f})
      put(f);
  // Low byte first, as glTF stores its numbers. With three vertices, a lastIndex of 2 is the
  // highest valid one.
  for (int i : {0, 1, lastIndex}) {
    bin.push_back(static_cast<uint8_t>(i & 255));
    bin.push_back(static_cast<uint8_t>(i >> 8));
  }
  // Pads 78 bytes to 80, a multiple of four; the index view stays 6 bytes long and leaves the
  // padding out.
  bin.insert(bin.end(), {0, 0});
  // The pieces extra and primitive are set in front of further members, so when not empty each
  // must end with its own comma. A positionCount other than 3 changes only what the accessor
  // claims: 40 positions would need 480 bytes, while their view holds 36.
  return R"({"asset":{"version":"2.0"},"scene":0,"scenes":[{"nodes":[0]}],)" + extra +
         R"("meshes":[{"primitives":[{"attributes":{)" + attributes + R"(},"indices":2,)" +
         primitive + R"("mode":)" + mode + R"(}]}],"accessors":[)" +
         R"({"bufferView":0,"componentType":5126,"count":)" + std::to_string(positionCount) +
         R"(,"type":"VEC3"},{"bufferView":1,"componentType":5126,"count":3,"type":"VEC3"},)" +
         R"({"bufferView":2,"componentType":5123,"count":3,"type":"SCALAR"}],)" +
         R"("bufferViews":[{"buffer":0,"byteOffset":0,"byteLength":36},)" +
         R"({"buffer":0,"byteOffset":36,"byteLength":36},{"buffer":0,"byteOffset":72,"byteLength":6}],)" +
         R"("buffers":[{"byteLength":)" + std::to_string(bin.size()) +
         R"(,"uri":"data:application/octet-stream;base64,)" + base64(bin) + R"("}]})";
}

// The numbers are places in the accessors array: 0 for positions, 1 for normals; the indices are
// accessor 2.
const std::string kBoth = R"("POSITION":0,"NORMAL":1)";
const std::string kNode = R"("nodes":[{"mesh":0}],)";

class GltfBrokenTest : public ::testing::TestWithParam<Broken> {};

TEST_P(GltfBrokenTest, IsRefusedWithAnErrorNamingTheModel) {
  const Broken& b = GetParam();
  std::vector<uint8_t> bytes(b.json.begin(), b.json.end());
  std::string error;
  auto m = GltfLoader::parse(bytes, "models/broken.gltf", error);
  EXPECT_FALSE(m);
  // Searching backwards from position 0 can match only at the start, so this asks whether the
  // error begins with the prefix.
  EXPECT_EQ(error.rfind("model models/broken.gltf: ", 0), 0u) << error;
  EXPECT_NE(error.find(b.says), std::string::npos) << error;
}

// Built from kBoth and kNode, so it must stay below them: globals in one file are initialised from
// top to bottom.
const std::string kGood = triangleGltf("4", kBoth, 2, kNode);

// In glTF, mode 4 is a triangle list and mode 1 is lines. The looping node names itself as its
// child. In the last case the mesh is still in the file, but the scene's only node does not refer
// to it.
INSTANTIATE_TEST_SUITE_P(
    Files, GltfBrokenTest,
    ::testing::Values(
        Broken{"empty", "", "not a glTF file"},
        Broken{"not_json", "hello, model", "not a glTF file"},
        Broken{"truncated", kGood.substr(0, kGood.size() / 2), "not a glTF file"},
        Broken{"index_past_the_vertices", triangleGltf("4", kBoth, 7, kNode), "past the vertices"},
        Broken{"no_normals", triangleGltf("4", R"("POSITION":0)", 2, kNode), "no NORMAL"},
        Broken{"lines", triangleGltf("1", kBoth, 2, kNode), "only triangle lists"},
        Broken{"accessor_past_its_buffer", triangleGltf("4", kBoth, 2, kNode, 40),
               "past the end of its buffer"},
        Broken{"node_loop", triangleGltf("4", kBoth, 2, R"("nodes":[{"mesh":0,"children":[0]}],)"),
               "loops"},
        Broken{
            "texture_outside_the_assets",
            triangleGltf("4", kBoth, 2,
                         kNode + R"("materials":[{"name":"m","pbrMetallicRoughness":)"
                                 R"({"baseColorTexture":{"index":0}}}],"textures":[{"source":0}],)"
                                 R"("images":[{"uri":"../../../etc/passwd.png"}],)",
                         3, R"("material":0,)"),
            "may not leave the asset folder"},
        Broken{"nothing_to_draw", triangleGltf("4", kBoth, 2, R"("nodes":[{}],)"), "no triangles"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GltfLoaderTest, TheUnbrokenTriangleLoads) {
  std::vector<uint8_t> bytes(kGood.begin(), kGood.end());
  std::string error;
  auto m = GltfLoader::parse(bytes, "models/good.gltf", error);
  ASSERT_TRUE(m) << error;
  EXPECT_EQ(m->triangleCount(), 1u);
}

TEST(GltfLoaderTest, AMissingFileSaysWhichOne) {
  std::string error;
  EXPECT_FALSE(GltfLoader::load("/nonexistent/truck.glb", "models/truck.glb", error));
  // The path on disk does not contain "models/truck.glb", so a match proves that the error uses
  // the name passed in.
  EXPECT_NE(error.find("models/truck.glb"), std::string::npos) << error;
  EXPECT_NE(error.find("cannot open"), std::string::npos) << error;
}

TEST(GltfLoaderTest, BinaryFileCutShortIsRefused) {
  auto bytes = readFile(kTiny);
  // readFile gives an empty result when the file cannot be opened, and an empty input is refused
  // too; this check keeps the test from passing for that reason.
  ASSERT_GT(bytes.size(), 200u);
  bytes.resize(bytes.size() / 2);
  std::string error;
  EXPECT_FALSE(GltfLoader::parse(bytes, "models/tiny.glb", error));
  EXPECT_NE(error.find("not a glTF file"), std::string::npos) << error;
}

}  // namespace
