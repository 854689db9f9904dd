// Scene files: a good file builds the objects, placements, fields and references it describes;
// a bad one is refused whole with one error naming the file, the JSON pointer and the problem.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "engine/core/world.h"
#include "engine/data/scene_catalogue.h"
#include "engine/data/scene_loader.h"
#include "engine/data/type_builder.h"

namespace {

using engine::GameObject;
using engine::Live;

// Holds a field of each kind that these tests load: numbers, text, a flag, a vector, references to
// an object and to a component, and lists. Instance is registered as class-wide, and a scene file
// that tries to set it is refused.
class Sign : public engine::Component {
  RIGWAY_COMPONENT(Sign)
 public:
  // The names given here are the keys a scene file uses under "fields"; a key that is not among
  // them is an error.
  static void describe(engine::TypeBuilder<Sign>& t) {
    t.field("count", &Sign::count)
        .field("speed", &Sign::speed)
        .field("caption", &Sign::caption)
        .field("lit", &Sign::lit)
        .field("offset", &Sign::offset)
        .field("target", &Sign::target)
        .field("buddy", &Sign::buddy)
        .field("stops", &Sign::stops)
        .field("words", &Sign::words)
        .classField("Instance", &Sign::Instance);
  }
  // The counter is static, shared by all signs and kept between tests, so a test must compare it
  // with an earlier reading and not with zero.
  void Awake() override { ++awakes; }
  int count = 0;
  float speed = 0;
  std::string caption;
  bool lit = false;
  engine::Vec3 offset;
  Live<GameObject> target;
  Live<Sign> buddy;
  std::vector<Live<GameObject>> stops;
  std::vector<std::string> words;
  static inline Live<Sign> Instance;
  static inline int awakes = 0;
};
RIGWAY_DEFINE_COMPONENT(Sign)

class Lamp : public engine::Component {
  RIGWAY_COMPONENT(Lamp)
 public:
  // Lamp has no fields. It serves as a component that is not a Sign, for the case where a Sign
  // reference names an object that carries only a Lamp.
  static void describe(engine::TypeBuilder<Lamp>&) {}
};
RIGWAY_DEFINE_COMPONENT(Lamp)

class SceneLoaderTest : public ::testing::Test {
 protected:
  SceneLoaderTest() : world(log) {
    log.setStderr(false);
    // The types have to be registered before a scene is loaded, because the loader finds
    // components by type name and refuses names it does not know.
    world.types().add<Sign>();
    world.types().add<Lamp>();
    // The seed is the same for all tests of one run, so the test name is what keeps their folders
    // apart. Whatever an earlier run left under the same name is removed before use.
    dir = std::filesystem::temp_directory_path() /
          ("rigway-scenes-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
           "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir);
    // The parents are created as well: a parameterised test has a slash in its name, such as
    // IsRefusedWithFilePointerAndProblem/syntax, which makes the folder one level deeper.
    std::filesystem::create_directories(dir / "levels");
  }
  ~SceneLoaderTest() override { std::filesystem::remove_all(dir); }

  void write(const std::string& name, const std::string& text) {
    // The stream is a temporary, so the file is flushed and closed at the end of this statement
    // and can be read straight away.
    std::ofstream(dir / name) << text;
  }
  // Returns a scene that is built but not installed, or null with the reason in error. The 2 is
  // the build index the scene is to carry.
  std::unique_ptr<engine::Scene> load(const std::string& file, std::string& error) {
    engine::SceneLoader loader(world, engine::SceneLoadOptions{dir, nullptr});
    return loader.load(file, 2, error);
  }

  engine::Log log;
  engine::World world;
  std::filesystem::path dir;
};

TEST_F(SceneLoaderTest, BuildsObjectsFieldsAndReferencesAcrossIncludes) {
  // This file is included by the next one, which refers to its ids "finish" and "mid"; ids are
  // therefore shared across an include.
  write("level.json", R"({"objects": [
    {"id": "finish", "name": "Finish", "tag": "Finish", "position": [0, 0, 50]},
    {"id": "mid", "name": "Mid", "active": false}
  ]})");
  // The sign on the root refers to objects that come later in the text, one of them inside the
  // include, so references can be resolved only after the objects exist. A buddy is given by the
  // id of its object and not of the component.
  write("main.json", R"({"name": "main", "objects": [
    {"id": "root", "name": "Root", "position": [1, 2, 3], "rotation": [0, 90, 0],
     "components": [{"type": "Sign", "id": "rootSign", "fields": {
        "count": 7, "speed": 2.5, "caption": "Level 1", "lit": true, "offset": [1, 0, -1],
        "target": {"ref": "finish"}, "buddy": {"ref": "child"},
        "stops": [{"ref": "finish"}, {"ref": "mid"}], "words": ["a", "b c"]}}],
     "children": [
       {"id": "child", "name": "Child", "position": [0, 0, 1], "components": [{"type": "Sign"}]},
       {"include": "level.json"}
     ]}
  ]})");
  std::string error;
  auto scene = load("main.json", error);
  ASSERT_TRUE(scene) << error;
  EXPECT_EQ(scene->buildIndex(), 2);
  // The count is read after loading and before installing. Had the signs woken while loading, the
  // difference below would be 0 and not 2, one for the root and one for the child.
  int awakesBefore = Sign::awakes;
  world.installScene(std::move(scene));
  EXPECT_EQ(Sign::awakes, awakesBefore + 2) << "components wake when the scene is installed";

  GameObject* root = world.find("Root");
  ASSERT_TRUE(root);
  auto* sign = root->getComponent<Sign>();
  ASSERT_TRUE(sign);
  EXPECT_EQ(sign->count, 7);
  EXPECT_FLOAT_EQ(sign->speed, 2.5f);
  EXPECT_EQ(sign->caption, "Level 1");
  EXPECT_TRUE(sign->lit);
  EXPECT_EQ(sign->target.get(), world.find("Finish"));
  // The file names the object "child", but the field holds a component, so the reference must lead
  // to the Sign on that object.
  EXPECT_EQ(sign->buddy.get(), root->findChild("Child")->getComponent<Sign>());
  ASSERT_EQ(sign->stops.size(), 2u);
  // The list keeps the order of the file, and an object that starts inactive can still be referred
  // to.
  EXPECT_EQ(sign->stops[1].get(), root->findChild("Mid"));
  EXPECT_EQ(sign->words, (std::vector<std::string>{"a", "b c"}));

  // Included objects become children where the include stands; placement is local.
  GameObject* child = root->findChild("Child");
  engine::Vec3 p = child->transform().position();
  // The child's local (0, 0, 1) is turned by the root's yaw of 90 into (1, 0, 0), and the root's
  // position (1, 2, 3) makes it (2, 2, 3).
  EXPECT_NEAR(p.x, 2, 1e-4);
  EXPECT_NEAR(p.z, 3, 1e-4);
  // Child and the two included objects; the include itself adds no object of its own.
  EXPECT_EQ(root->childCount(), 3);
  EXPECT_FALSE(root->findChild("Mid")->activeSelf());
  EXPECT_EQ(root->findChild("Finish")->tag(), "Finish");
}

// The label names the test. The three expected texts are searched for anywhere in the error, so a
// row may give just the tail of a pointer, such as "/fields/count".
struct BadScene {
  const char* label;
  const char* text;
  const char* expectFile;
  const char* expectPointer;
  const char* expectProblem;
};

class BadSceneTest : public SceneLoaderTest, public ::testing::WithParamInterface<BadScene> {};

TEST_P(BadSceneTest, IsRefusedWithFilePointerAndProblem) {
  // Written for every row, though just the errorInsideInclude case refers to it. The error must
  // then name the included file and a pointer inside it, not the file that includes it.
  write("levels/bad_include.json",
        R"({"objects": [{"name": "X", "components": [{"type": "Nope"}]}]})");
  write("bad.json", GetParam().text);
  std::string error;
  std::size_t componentsBefore = 0;
  world.forEachObject([&](GameObject&) { ++componentsBefore; });
  auto scene = load("bad.json", error);
  EXPECT_FALSE(scene);
  EXPECT_NE(error.find(GetParam().expectFile), std::string::npos) << error;
  EXPECT_NE(error.find(GetParam().expectPointer), std::string::npos) << error;
  EXPECT_NE(error.find(GetParam().expectProblem), std::string::npos) << error;
  // Bytes taken from the file may appear in the message only in escaped form. The loop variable is
  // unsigned so that a byte such as 0xff compares as 255 and not as a negative number.
  for (unsigned char c : error)
    ASSERT_TRUE(c >= 0x20 && c < 0x7f) << "a raw byte of the file in the message: " << error;
  // Nothing of a refused file starts.
  world.newEmptyScene();
  // After the switch to an empty scene and one frame, the world must hold no objects, so anything
  // left over from the refused file would be counted below.
  world.step(1.0 / 60);
  std::size_t after = 0;
  world.forEachObject([&](GameObject&) { ++after; });
  EXPECT_EQ(after, 0u);
}

// The number cases step through the limits. A float ends near 3.4e38, so 1e39 and 4e38 are too
// large, and a double ends near 1.8e308, so 1e400 fails in the parser. 18446744073709551615 is
// 2^64 - 1, past a signed 64-bit integer, and 99999999999 is past the 32-bit limit of 2147483647.
// In a list or vector the pointer ends with the element's index, counted from 0. The key with
// control characters must come out as \x00 and \x1b, and the stray byte as \xff.
INSTANTIATE_TEST_SUITE_P(
    Table, BadSceneTest,
    ::testing::Values(
        BadScene{"syntax", R"({"objects": [ {"name": "A",, } ]})", "bad.json", "(document)",
                 "not valid JSON"},
        BadScene{"unknownComponent",
                 R"({"objects": [{"name": "A", "components": [{"type": "Wheel"}]}]})", "bad.json",
                 "/objects/0/components/0/type", "unknown component type 'Wheel'"},
        BadScene{
            "unknownField",
            R"({"objects": [{"name": "A", "components": [{"type": "Sign", "fields": {"colour": 1}}]}]})",
            "bad.json", "/objects/0/components/0/fields/colour", "has no field 'colour'"},
        BadScene{
            "wrongType",
            R"({"objects": [{"name": "A", "components": [{"type": "Sign", "fields": {"count": "seven"}}]}]})",
            "bad.json", "/objects/0/components/0/fields/count", "expected an integer"},
        BadScene{
            "floatForInt",
            R"({"objects": [{"name": "A", "components": [{"type": "Sign", "fields": {"count": 1.5}}]}]})",
            "bad.json", "/fields/count", "expected an integer"},
        BadScene{
            "danglingReference",
            R"({"objects": [{"name": "A", "components": [{"type": "Sign", "fields": {"target": {"ref": "ghost"}}}]}]})",
            "bad.json", "/fields/target", "no object with id 'ghost'"},
        BadScene{"wrongComponentReference",
                 R"({"objects": [{"id": "l", "name": "L", "components": [{"type": "Lamp"}]},
                    {"name": "A", "components": [{"type": "Sign", "fields": {"buddy": {"ref": "l"}}}]}]})",
                 "bad.json", "/objects/1/components/0/fields/buddy", "has no Sign"},
        BadScene{"duplicateId",
                 R"({"objects": [{"id": "a", "name": "A"}, {"id": "a", "name": "B"}]})", "bad.json",
                 "/objects/1/id", "duplicate id 'a'"},
        BadScene{
            "badListElement",
            R"({"objects": [{"name": "A", "components": [{"type": "Sign", "fields": {"words": ["x", 3]}}]}]})",
            "bad.json", "/fields/words/1", "expected a string"},
        BadScene{"badPosition", R"({"objects": [{"name": "A", "position": [1, 2]}]})", "bad.json",
                 "/objects/0/position", "list of 3 numbers"},
        BadScene{"unknownKey", R"({"objects": [{"name": "A", "colour": "red"}]})", "bad.json",
                 "/objects/0/colour", "unknown key"},
        BadScene{
            "classWideField",
            R"({"objects": [{"name": "A", "components": [{"type": "Sign", "fields": {"Instance": null}}]}]})",
            "bad.json", "/fields/Instance", "class-wide"},
        BadScene{"errorInsideInclude", R"({"objects": [{"include": "levels/bad_include.json"}]})",
                 "levels/bad_include.json", "/objects/0/components/0/type",
                 "unknown component type"},
        BadScene{"missingInclude", R"({"objects": [{"include": "levels/none.json"}]})", "bad.json",
                 "/objects/0/include", "cannot read 'levels/none.json'"},
        BadScene{"includeOutsideFolder", R"({"objects": [{"include": "../../etc/passwd"}]})",
                 "bad.json", "/objects/0/include", "not a path inside the scene folder"},
        BadScene{"selfInclude", R"({"objects": [{"include": "bad.json"}]})", "bad.json",
                 "/objects/0", "includes itself"},
        // Numbers a float cannot hold would load as infinities; past even a double's range
        // the parser itself gives up, and must still say where.
        BadScene{
            "floatFieldBeyondFloatRange",
            R"({"objects": [{"name": "A", "components": [{"type": "Sign", "fields": {"speed": 1e39}}]}]})",
            "bad.json", "/objects/0/components/0/fields/speed", "beyond the range of a float"},
        BadScene{"positionBeyondFloatRange",
                 R"({"objects": [{"name": "A", "position": [0, -1e39, 0]}]})", "bad.json",
                 "/objects/0/position/1", "beyond the range of a float"},
        BadScene{
            "vectorFieldBeyondFloatRange",
            R"({"objects": [{"name": "A", "components": [{"type": "Sign", "fields": {"offset": [0, 0, 4e38]}}]}]})",
            "bad.json", "/objects/0/components/0/fields/offset/2", "beyond the range of a float"},
        BadScene{
            "numberBeyondEveryRange",
            R"({"objects": [{"name": "A", "components": [{"type": "Sign", "fields": {"speed": 1e400}}]}]})",
            "bad.json", "/objects/0/components/0/fields/speed", "1e400"},
        BadScene{"negativeNumberBeyondEveryRange",
                 R"({"objects": [{"name": "A"}, {"name": "B", "rotation": [0, 0, -1e400]}]})",
                 "bad.json", "/objects/1/rotation/2", "-1e400"},
        BadScene{
            "integerBeyondSixtyFourBits",
            R"({"objects": [{"name": "A", "components": [{"type": "Sign", "fields": {"count": 18446744073709551615}}]}]})",
            "bad.json", "/objects/0/components/0/fields/count", "out of range"},
        BadScene{
            "integerBeyondThirtyTwoBits",
            R"({"objects": [{"name": "A", "components": [{"type": "Sign", "fields": {"count": 99999999999}}]}]})",
            "bad.json", "/objects/0/components/0/fields/count", "out of range"},
        BadScene{"controlBytesInAKey", R"({"objects": [{"name": "A", "col\u0000\u001bour": 1}]})",
                 "bad.json", "/objects/0/col\\x00\\x1bour", "unknown key"},
        BadScene{"strayByteInAString", "{\"objects\": [{\"name\": \"A\xff\"}]}", "bad.json",
                 "(document)", "\\xff"},
        BadScene{"includeOfAFolder", R"({"objects": [{"include": "levels"}]})", "bad.json",
                 "/objects/0/include", "'levels' is a folder"}),
    [](const ::testing::TestParamInfo<BadScene>& info) { return std::string(info.param.label); });

// The build index is the position in the catalogue: a is 0, b is 1 and c, whose component type is
// unknown, is 2.
TEST_F(SceneLoaderTest, CatalogueLoadsByBuildIndexAndCheckAllStopsAtTheFirstBadScene) {
  write("a.json", R"({"objects": [{"name": "InA", "components": [{"type": "Sign"}]}]})");
  write("b.json", R"({"objects": [{"name": "InB"}]})");
  write("c.json", R"({"objects": [{"name": "InC", "components": [{"type": "Missing"}]}]})");
  write("catalogue.json", R"({"scenes": [{"name": "a", "file": "a.json"},
                                         {"name": "b", "file": "b.json"},
                                         {"name": "c", "file": "c.json"}]})");
  engine::SceneCatalogue catalogue(engine::SceneLoadOptions{dir, nullptr});
  std::string error;
  // The catalogue loads although c.json is bad, so the scenes themselves are not checked at this
  // point.
  ASSERT_TRUE(catalogue.load(error)) << error;
  world.setSceneSource(&catalogue);
  // Starting with index 1 shows that the index picks the scene, not the order of the loads.
  ASSERT_TRUE(world.loadSceneNow(1));
  EXPECT_EQ(world.currentBuildIndex(), 1);
  EXPECT_TRUE(world.find("InB"));

  // A load requested during a frame happens at its end.
  world.loadScene(0);
  // The request alone changes nothing; the step below carries it out.
  EXPECT_TRUE(world.find("InB"));
  world.step(1.0 / 60);
  EXPECT_EQ(world.currentBuildIndex(), 0);
  EXPECT_TRUE(world.find("InA"));
  EXPECT_FALSE(world.find("InB"));

  // A scene that fails to build leaves the loaded one in place, with an error line.
  EXPECT_FALSE(world.loadSceneNow(2));
  EXPECT_EQ(world.currentBuildIndex(), 0);
  // loadSceneNow returns just false, so the reason has to reach the log.
  EXPECT_TRUE(log.contains("unknown component type 'Missing'"));

  // The scenes a and b pass and c fails, so the error must name c.json. The check uses the same
  // world that has "InA" loaded and must leave that scene alone.
  EXPECT_FALSE(catalogue.checkAll(world, error));
  EXPECT_NE(error.find("c.json"), std::string::npos);
  EXPECT_TRUE(world.find("InA")) << "checking scenes does not disturb the loaded one";
}

TEST_F(SceneLoaderTest, ACatalogueWithABadEntryIsRefusedWithoutHalfItsScenes) {
  // The second entry has a number for its name. The first is well formed, but the refusal must
  // drop it too, so the scene count below is 0 and not 1.
  write("catalogue.json", R"({"scenes": [{"name": "a", "file": "a.json"},
                                         {"name": 7, "file": "b.json"}]})");
  engine::SceneCatalogue catalogue(engine::SceneLoadOptions{dir, nullptr});
  std::string error;
  EXPECT_FALSE(catalogue.load(error));
  // Neither scene file has been written, yet the error has to point at the second entry, so it is
  // the entry that is refused and not a file that cannot be read.
  EXPECT_NE(error.find("/scenes/1"), std::string::npos) << error;
  EXPECT_EQ(catalogue.sceneCount(), 0);
}

}  // namespace
