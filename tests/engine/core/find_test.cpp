// Looking objects up: by name among the active objects of the loaded scenes (the persistent ones
// included), and the first component of a type.
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/spy_fixture.h"

namespace core_test {
namespace {

using engine::GameObject;

// Builds a small tree of active, inactive, nested and persistent objects in the constructor, then
// looks things up in it by name, by component type and by child path. GoogleTest makes a new
// fixture for each test, so an object switched on or destroyed in one test is back as it was in
// the next. Scene changes here act at once, while a destroy needs a stepped frame before lookups
// notice it.
class Find : public SceneTest {
 protected:
  Find() {
    GameObject& garage = world.createObject("Garage");
    world.createObject("Door", &garage);
    GameObject& shed = world.createObject("Shed");
    shed.setActive(false);
    // Lamp is not switched off itself; it counts as inactive through Shed alone.
    world.createObject("Lamp", &shed);
    world.createObject("Hidden").setActive(false);
    GameObject& music = world.createObject("Music");
    world.dontDestroyOnLoad(music);
  }
};

TEST_F(Find, FindsActiveObjectsAtAnyDepth) {
  ASSERT_NE(world.find("Garage"), nullptr);
  GameObject* door = world.find("Door");
  ASSERT_NE(door, nullptr);
  EXPECT_EQ(door->parent(), world.find("Garage"));
  EXPECT_EQ(world.find("Nothing"), nullptr);
}

TEST_F(Find, SkipsInactiveObjectsAndTheChildrenOfInactiveParents) {
  EXPECT_EQ(world.find("Hidden"), nullptr);
  EXPECT_EQ(world.find("Shed"), nullptr);
  EXPECT_EQ(world.find("Lamp"), nullptr);
  EXPECT_NE(world.findIncludingInactive("Lamp"), nullptr);
  // Switching the parent on is enough, since Lamp's own flag was still on.
  world.findIncludingInactive("Shed")->setActive(true);
  EXPECT_NE(world.find("Lamp"), nullptr);
}

TEST_F(Find, PrefersAnActiveObjectOverAnInactiveNamesake) {
  // The inactive namesake was created first, so a search that gave up at the first matching name
  // would return null.
  GameObject& active = world.createObject("Hidden");
  EXPECT_EQ(world.find("Hidden"), &active);
}

TEST_F(Find, PersistentObjectsOutliveTheSceneThatMadeThem) {
  world.newEmptyScene(1, "next");
  EXPECT_NE(world.find("Music"), nullptr);
  EXPECT_EQ(world.find("Garage"), nullptr);
  EXPECT_EQ(world.find("Door"), nullptr);
  // The search includes inactive objects because plain find would miss Hidden even if it had
  // survived.
  EXPECT_EQ(world.findIncludingInactive("Hidden"), nullptr);
}

TEST_F(Find, DestroyedObjectIsFoundUntilTheEndOfTheFrame) {
  // Door is not destroyed directly; it goes with its parent.
  world.destroy(*world.find("Garage"));
  EXPECT_NE(world.find("Door"), nullptr);
  frames(1);
  EXPECT_EQ(world.find("Door"), nullptr);
  EXPECT_EQ(world.find("Garage"), nullptr);
}

TEST_F(Find, FindFirstSkipsInactiveObjects) {
  EXPECT_EQ(world.findFirst<Spy>(), nullptr);
  Spy& lamp = spy(*world.findIncludingInactive("Lamp"), "lamp");
  EXPECT_EQ(world.findFirst<Spy>(), nullptr);
  EXPECT_EQ(world.findFirst<Spy>(true), &lamp);
  Spy& door = spy(*world.find("Door"), "door");
  // Lamp's spy was added earlier but sits under inactive Shed, so Door's is the first that counts.
  EXPECT_EQ(world.findFirst<Spy>(), &door);
  // Asking for a base type matches components of derived types.
  EXPECT_EQ(world.findFirst<engine::Component>(), &door);
}

TEST_F(Find, FindFirstReachesPersistentObjects) {
  Spy& music = spy(*world.find("Music"), "music");
  EXPECT_EQ(world.findFirst<Spy>(), &music);
  world.newEmptyScene(1, "next");
  EXPECT_EQ(world.findFirst<Spy>(), &music);
}

TEST_F(Find, FindFirstForgetsDestroyedComponents) {
  Spy& door = spy(*world.find("Door"), "door");
  world.destroy(door);
  frames(1);
  EXPECT_EQ(world.findFirst<Spy>(), nullptr);
  EXPECT_NE(world.find("Door"), nullptr);
}

TEST_F(Find, ChildrenByNamePathAndCheckedIndex) {
  GameObject& garage = *world.find("Garage");
  GameObject& light = world.createObject("Light", world.find("Door"));
  EXPECT_EQ(garage.findChild("Door/Light"), &light);
  EXPECT_EQ(garage.findChild("Door/Nothing"), nullptr);
  EXPECT_EQ(&garage.child(0), world.find("Door"));
  // Garage has one child, so 1 is the first index past the end.
  EXPECT_THROW(garage.child(1), std::out_of_range);
  EXPECT_THROW(garage.child(-1), std::out_of_range);
}

}  // namespace
}  // namespace core_test
