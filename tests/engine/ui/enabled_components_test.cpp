// The frame reads canvases, key shortcuts, cameras, lights and mesh renderers from lists the
// components keep from OnEnable and OnDisable, not from a search of the scene. Each list must
// answer as the search did (findAll, less the disabled ones): same components, same order, after
// every way a component can come, go, hide or move.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/key_shortcut.h"

namespace {

using engine::GameObject;

// Every test in this fixture runs once per component kind in Kinds. Each run gets its own world
// with one empty scene, so no component from another kind's run can reach the lists compared here.
template <class T>
class EnabledComponents : public ::testing::Test {
 protected:
  EnabledComponents() {
    log.setStderr(false);
    world.newEmptyScene();
  }

  // The reference answer: findAll gives the order, and components whose enabled() is false are
  // dropped without disturbing it.
  std::vector<T*> searched() {
    std::vector<T*> out;
    for (T* c : world.template findAll<T>())
      if (c->enabled()) out.push_back(c);
    return out;
  }

  // The vectors hold pointers, so equality asks for the same instances in the same order, with
  // none missing or listed twice. The trace puts the step's name into a failure, since the check
  // itself is shared by all steps.
  void expectAsASearch(const std::string& step) {
    SCOPED_TRACE(step);
    EXPECT_EQ(world.template enabledComponents<T>(), searched());
  }

  // Declared before world, which is built with it: members are constructed in this order and
  // destroyed in reverse, so the log outlives the world.
  engine::Log log;
  engine::World world{log};
};

using Kinds = ::testing::Types<engine::Canvas, engine::KeyShortcut, engine::Camera, engine::Light,
                               engine::MeshRenderer>;
TYPED_TEST_SUITE(EnabledComponents, Kinds);

// One world is carried through the whole sequence, so each step starts from what the earlier ones
// left behind.
TYPED_TEST(EnabledComponents, AnswerAsASearchOfTheScenesAfterEveryChange) {
  engine::World& world = this->world;
  GameObject& root = world.createObject("Root");
  GameObject& hidden = world.createObject("Hidden");
  hidden.setActive(false);
  GameObject& inside = world.createObject("Inside", &hidden);
  TypeParam* first = nullptr;
  TypeParam* second = nullptr;
  TypeParam* insideOne = nullptr;

  // The steps depend on their order: the lambdas capture by reference, and the pointers stay null
  // until the adding steps fill them. A step that uses first, second or insideOne must come after
  // the one that sets it, and before the one that destroys its component.
  const std::vector<std::pair<std::string, std::function<void()>>> steps = {
      {"on a root", [&] { first = &root.addComponent<TypeParam>(); }},
      {"made inside a hidden parent", [&] { insideOne = &inside.addComponent<TypeParam>(); }},
      {"its parent shown", [&] { hidden.setActive(true); }},
      {"two on one object", [&] { second = &root.addComponent<TypeParam>(); }},
      {"the first disabled", [&] { first->setEnabled(false); }},
      {"enabled again", [&] { first->setEnabled(true); }},
      {"its object moved before the other", [&] { hidden.setParent(nullptr); }},
      {"moved under the root", [&] { inside.setParent(&root); }},
      {"its object hidden", [&] { inside.setActive(false); }},
      {"shown", [&] { inside.setActive(true); }},
      {"one made persistent", [&] { world.dontDestroyOnLoad(inside); }},
      {"destroy asked", [&] { world.destroy(*second); }},
      {"destroyed at the end of the frame", [&] { world.step(1.0 / 60); }},
      {"a new scene", [&] { world.newEmptyScene(1, "next"); }},
      {"the persistent one destroyed",
       [&] {
         // Only insideOne is still alive here: its object was made persistent, so it outlived the
         // scene change that took first away.
         world.destroy(*insideOne);
         world.step(1.0 / 60);
       }},
  };
  for (const auto& [name, change] : steps) {
    change();
    this->expectAsASearch(name);
  }
  // Agreement alone would also hold if both answers kept a dead component, so the end state is
  // checked by itself: second was destroyed, first went with its scene, and insideOne was
  // destroyed last.
  EXPECT_TRUE(world.template enabledComponents<TypeParam>().empty());
}

}  // namespace
