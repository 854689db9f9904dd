// Objects by tag come from an index kept as objects are tagged, created, moved and destroyed. At
// every turn it must answer exactly as a walk of the scenes would: the same objects, in the same
// order, active ones only unless asked.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/spy_fixture.h"

namespace core_test {
namespace {

using engine::GameObject;

// The expected answers come from a plain walk over the objects, filtered by tag and activity, so
// they do not depend on the index. expectAsAWalk compares pointers and their order after every
// change.
class TagIndex : public SceneTest {
 protected:
  std::vector<GameObject*> walk(std::string_view tag, bool includeInactive) {
    std::vector<GameObject*> out;
    world.forEachObject([&](GameObject& o) {
      if (o.compareTag(tag) && (includeInactive || o.activeInHierarchy())) out.push_back(&o);
    });
    return out;
  }

  void expectAsAWalk(const std::string& step) {
    // "Other" is held by A in the "re-tagged" step alone, so elsewhere it checks the empty list
    // and the null first object.
    for (const char* tag : {"Truck", "Other", "Untagged"}) {
      SCOPED_TRACE(step + ", tag " + tag);
      EXPECT_EQ(world.findAllWithTag(tag), walk(tag, false));
      EXPECT_EQ(world.findAllWithTag(tag, true), walk(tag, true));
      auto active = walk(tag, false);
      EXPECT_EQ(world.firstWithTag(tag), active.empty() ? nullptr : active.front());
      GameObject* second = active.size() > 1 ? active[1] : nullptr;
      if (!active.empty()) {
        // Given an object, firstWithTag goes on to the next active one after it, or gives null
        // when that was the last.
        EXPECT_EQ(world.firstWithTag(tag, active.front()), second);
      }
    }
  }

  GameObject& make(const std::string& name, const std::string& tag, GameObject* parent = nullptr) {
    GameObject& o = world.createObject(name, parent);
    if (!tag.empty()) o.setTag(tag);
    return o;
  }
};

TEST_F(TagIndex, AnswersAsAWalkOfTheScenesAfterEveryChange) {
  GameObject& a = make("A", "Truck");
  GameObject& b = make("B", "");
  GameObject& b1 = make("B1", "Truck", &b);
  GameObject& b2 = make("B2", "Truck", &b);
  // B2 is switched off by itself as well as sitting under B, so showing B again must bring back B1
  // but not B2.
  b2.setActive(false);
  GameObject& c = make("C", "Truck");
  GameObject* d = nullptr;

  // The steps build on one another and their order matters. The moves leave B2 under B, C under
  // B2, and A and B1 under C, so destroying B2 concerns four tagged objects. d stays null until
  // the step that creates D, and the last step needs it.
  const std::vector<std::pair<std::string, std::function<void()>>> steps = {
      {"built", [] {}},
      {"re-tagged", [&] { a.setTag("Other"); }},
      {"tagged back", [&] { a.setTag("Truck"); }},
      {"untagged", [&] { b1.setTag("Untagged"); }},
      {"tagged again", [&] { b1.setTag("Truck"); }},
      {"parent hidden", [&] { b.setActive(false); }},
      {"parent shown", [&] { b.setActive(true); }},
      {"shown", [&] { b2.setActive(true); }},
      {"moved under another", [&] { c.setParent(&b2); }},
      {"moved to the end", [&] { a.setParent(&c); }},
      {"moved from one parent to another", [&] { b1.setParent(&c, false); }},
      {"a new root tagged at once", [&] { d = &make("D", "Truck"); }},
      {"made persistent", [&] { world.dontDestroyOnLoad(b); }},
      {"destroy asked", [&] { world.destroy(b2); }},
      {"destroyed at the end of the frame", [&] { frames(1); }},
      {"a child created under a hidden parent",
       [&] {
         d->setActive(false);
         // D1 is not switched off itself but its parent is, so it may appear only when inactive
         // objects are asked for.
         make("D1", "Truck", d);
       }},
  };
  for (const auto& [name, change] : steps) {
    change();
    expectAsAWalk(name);
  }
}

TEST_F(TagIndex, ObjectsOfASceneStillBeingBuiltAreNotFoundUntilItIsInstalled) {
  GameObject& kept = make("Kept", "Truck");
  world.dontDestroyOnLoad(kept);
  make("Old", "Truck");
  auto next = std::make_unique<engine::Scene>(world, 3, "next");
  GameObject& fresh = next->createRoot("Fresh");
  fresh.setTag("Truck");
  expectAsAWalk("building");
  // The two are Kept and Old; Fresh belongs to a scene that is not installed yet.
  EXPECT_EQ(world.findAllWithTag("Truck").size(), 2u);

  world.installScene(std::move(next));
  expectAsAWalk("installed");
  // Fresh comes first although Kept was created earlier: the loaded scene's objects precede the
  // persistent ones. Old went with its scene.
  EXPECT_EQ(world.findAllWithTag("Truck"), (std::vector<GameObject*>{&fresh, &kept}));

  auto failed = std::make_unique<engine::Scene>(world, 4, "failed");
  failed->createRoot("Half").setTag("Truck");
  // The discarded scene's tagged object must leave no entry behind, or the index would hand out a
  // pointer to a destroyed object.
  world.discardScene(std::move(failed));
  expectAsAWalk("a half-built scene thrown away");
}

}  // namespace
}  // namespace core_test
