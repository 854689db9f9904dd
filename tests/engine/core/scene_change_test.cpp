// Scene changes: the old scene goes at the end of the frame, persistent objects stay, and a scene
// that cannot be built leaves the loaded one as it was.
#include <string>

#include <gtest/gtest.h>

#include "engine/core/spy_fixture.h"

namespace core_test {
namespace {

// The constructor registers three scenes, so their build indices are 0, 1 and 2 in the order of
// the add calls, and loads the first. Each test therefore begins with "old.Awake old.OnEnable" in
// the journal, and old.Start follows in the first frame.
class SceneChange : public SceneTest {
 protected:
  SceneChange() {
    first = scenes.add([this](engine::Scene& s, std::string&) {
      spy(s.createRoot("old"), "old");
      return true;
    });
    second = scenes.add([this](engine::Scene& s, std::string&) {
      spy(s.createRoot("new"), "new");
      return true;
    });
    broken = scenes.add([this](engine::Scene& s, std::string& error) {
      engine::GameObject& half = s.createRoot("half");
      spy(half, "half");
      // The failing scene has spies on a root and on a child, so a callback reaching either of
      // them would show up in the journal.
      spy(half.createChild("halfChild"), "halfChild");
      error = "broken on purpose";
      return false;
    });
    EXPECT_TRUE(world.loadSceneNow(first));
  }
  int first = 0, second = 0, broken = 0;
};

TEST_F(SceneChange, LoadSwapsTheSceneAtTheEndOfTheFrame) {
  Spy& keeper = spyObject("keeper");
  world.dontDestroyOnLoad(keeper.gameObject());
  engine::Live<engine::GameObject> old(world.find("old"));
  frames(1);
  keeper.once("Update", [&](Spy&) {
    world.loadScene(second);
    EXPECT_TRUE(world.loadPending());
    EXPECT_EQ(world.currentBuildIndex(), first);
    // Inside the frame the load is only a request: the index and the old objects must still answer
    // as before.
    EXPECT_NE(world.find("old"), nullptr);
  });
  take();
  frames(1);
  // Everything happens behind one bar: both updates finish first, then the old scene is torn down,
  // then the new one wakes. new.Start is absent because it belongs to the next frame.
  EXPECT_EQ(takeLine(),
            "| old.Update keeper.Update old.OnDisable old.OnDestroy new.Awake new.OnEnable");
  EXPECT_EQ(world.currentBuildIndex(), second);
  EXPECT_FALSE(world.loadPending());
  // The handle was taken while the object lived and must read as empty once it is destroyed,
  // rather than dangle.
  EXPECT_TRUE(old.empty());
  EXPECT_EQ(world.find("old"), nullptr);
  EXPECT_NE(world.find("new"), nullptr);
  EXPECT_EQ(world.find("keeper"), &keeper.gameObject());
  frames(1);
  EXPECT_EQ(takeLine(), "| new.Start keeper.Update new.Update");
}

TEST_F(SceneChange, PersistentObjectKeepsItsChildren) {
  Spy& keeper = spyObject("keeper");
  Spy& child = spyObject("child", &keeper.gameObject());
  world.dontDestroyOnLoad(keeper.gameObject());
  frames(1);
  world.loadScene(second);
  frames(1);
  take();
  frames(1);
  EXPECT_EQ(takeLine(), "| new.Start keeper.Update child.Update new.Update");
  EXPECT_EQ(world.find("child"), &child.gameObject());
}

TEST_F(SceneChange, BrokenSceneLeavesTheLoadedOneRunning) {
  frames(1);
  world.loadScene(broken);
  frames(1);
  EXPECT_TRUE(hasError({"broken on purpose"}));
  EXPECT_EQ(world.currentBuildIndex(), first);
  EXPECT_EQ(world.find("half"), nullptr);
  take();
  // The half-built objects are gone for good: nothing of them may run in later frames.
  frames(3);
  EXPECT_EQ(takeLine(), "| old.Update | old.Update | old.Update");
}

TEST_F(SceneChange, BrokenSceneFailsAnImmediateLoad) {
  EXPECT_FALSE(world.loadSceneNow(broken));
  EXPECT_EQ(world.currentBuildIndex(), first);
  frames(2);
  // Nothing was taken since the constructor ran, so the callbacks of the first load stand before
  // the first bar. The failed load adds nothing.
  EXPECT_EQ(takeLine(), "old.Awake old.OnEnable | old.Start old.Update | old.Update");
}

TEST_F(SceneChange, UnknownBuildIndexIsRefused) {
  world.loadScene(42);
  frames(1);
  EXPECT_TRUE(hasError({"42"}));
  EXPECT_EQ(world.currentBuildIndex(), first);
  EXPECT_NE(world.find("old"), nullptr);
}

TEST_F(SceneChange, ObjectsCreatedAfterTheLoadRequestGoWithTheOldScene) {
  frames(1);
  Spy& old = *world.findFirst<Spy>();
  old.once("Update", [&](Spy&) {
    world.loadScene(second);
    // "late" is created while the load is pending, so it joins the scene that is about to go and
    // is destroyed with it.
    spyObject("late");
  });
  frames(1);
  EXPECT_EQ(world.find("late"), nullptr);
  take();
  frames(1);
  EXPECT_EQ(takeLine(), "| new.Start new.Update");
}

}  // namespace
}  // namespace core_test
