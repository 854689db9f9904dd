// Live<T> references read empty once their target is gone: destroyed, or unloaded with its scene.
// Class-wide Instance slots are Live too and are never cleared by hand.
#include <string>

#include <gtest/gtest.h>

#include "engine/core/spy_fixture.h"

namespace core_test {
namespace {

using engine::GameObject;
using engine::Live;

// Checks that a Live reference to an object or component keeps its target until the target is
// really gone and then reads empty by itself. The ways to go are a deferred destroy, which needs a
// stepped frame, and the unloading of a scene. The Instance slot of a class is put through the
// same, whether it is set in Start or claimed in Awake.
TEST_F(SceneTest, LiveReadsEmptyOnlyAfterTheDeferredDestroy) {
  Spy& a = spyObject("a");
  Live<Spy> component(&a);
  Live<GameObject> object(&a.gameObject());
  // A reference to the base type made from another Live must empty together with it.
  Live<engine::Component> base(component);
  world.destroy(a.gameObject());
  EXPECT_EQ(component.get(), &a);
  EXPECT_TRUE(object);
  frames(1);
  EXPECT_TRUE(component.empty());
  EXPECT_FALSE(object);
  EXPECT_EQ(base.get(), nullptr);
  EXPECT_EQ(object.get(), nullptr);
}

TEST_F(SceneTest, DestroyingAComponentLeavesItsObject) {
  Spy& a = spyObject("a");
  Spy& b = spy(a.gameObject(), "b");
  Live<Spy> gone(&b);
  Live<GameObject> object(&a.gameObject());
  world.destroy(b);
  frames(1);
  EXPECT_TRUE(gone.empty());
  ASSERT_TRUE(object);
  EXPECT_EQ(object->getComponent<Spy>(), &a);
  EXPECT_EQ(object->components().size(), 1u);
}

TEST_F(SceneTest, LiveReadsEmptyAfterItsSceneIsUnloaded) {
  Spy& a = spyObject("a");
  Spy& child = spyObject("child", &a.gameObject());
  Spy& keeper = spyObject("keeper");
  world.dontDestroyOnLoad(keeper.gameObject());
  Live<Spy> la(&a), lchild(&child), lkeeper(&keeper);
  Live<GameObject> childObject(&child.gameObject());
  frames(1);
  // No frame is stepped afterwards: the old scene's objects are gone when this returns.
  world.newEmptyScene(1, "next");
  EXPECT_TRUE(la.empty());
  EXPECT_TRUE(lchild.empty());
  EXPECT_TRUE(childObject.empty());
  EXPECT_EQ(lkeeper.get(), &keeper);
}

TEST_F(SceneTest, InstanceSlotReadsEmptyAfterUnload) {
  Spy& a = spyObject("manager");
  a.once("Start", [](Spy& self) { Spy::Instance = &self; });
  frames(1);
  EXPECT_EQ(Spy::Instance.get(), &a);
  // The type's own record reads the same slot, so both must agree before and after the unload.
  EXPECT_EQ(Spy::staticType().instance(), &a);
  world.newEmptyScene(1, "next");
  EXPECT_TRUE(Spy::Instance.empty());
  EXPECT_EQ(Spy::staticType().instance(), nullptr);
}

TEST_F(SceneTest, InstanceClaimedInAwakeFollowsTheSceneThatHoldsIt) {
  int next = scenes.add([this](engine::Scene& s, std::string&) {
    // The flag is set after the spy is made, which works because nothing in the scene wakes until
    // loading is done.
    spy(s.createRoot("manager2"), "manager2").claimsInstance = true;
    return true;
  });
  GameObject& o = world.createObject("manager");
  // Kept inactive so that the claim is set before Awake reads it.
  o.setActive(false);
  spy(o, "manager").claimsInstance = true;
  o.setActive(true);
  ASSERT_TRUE(Spy::Instance);
  EXPECT_EQ(Spy::Instance->label, "manager");
  world.loadScene(next);
  // The old manager goes and the new one claims the slot within this frame's end.
  frames(1);
  ASSERT_TRUE(Spy::Instance);
  EXPECT_EQ(Spy::Instance->label, "manager2");
  world.newEmptyScene(2, "empty again");
  EXPECT_FALSE(Spy::Instance);
}

TEST_F(SceneTest, LiveToADestroyedTargetStaysEmptyWhenMemoryIsReused) {
  Live<Spy> first(&spyObject("a"));
  world.destroy(first->gameObject());
  frames(1);
  // New objects of the same shape are likely to land where the old one lived.
  for (int i = 0; i < 8; ++i)
    spyObject("b" + std::to_string(i));
  // A new spy may sit at the old address, so comparing addresses would not be enough to tell that
  // the target is gone.
  EXPECT_TRUE(first.empty());
}

}  // namespace
}  // namespace core_test
