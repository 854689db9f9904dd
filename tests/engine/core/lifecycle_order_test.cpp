// The order of lifecycle callbacks, frame by frame. Each case scripts a tiny scene and the frames
// it steps; the journal shows every callback, with "|" where a frame begins.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/spy_fixture.h"

namespace core_test {
namespace {

using engine::GameObject;

// Runs small scripted scenes and compares the whole journal with an expected line, so a missing,
// extra or misplaced callback fails the case. A script creates spies, steps frames and changes
// objects either between frames or, through atFrame, in the middle of an Update. Entries before
// the first "|" come from set-up, and those made between two frames stand after the earlier
// frame's entries. Two tests at the end read the journal by hand, for a destroyed parent and for a
// component added late.
struct LifecycleCase {
  const char* name;
  std::function<void(SceneTest&)> script;
  const char* expected;
};

void PrintTo(const LifecycleCase& c, std::ostream* out) {
  *out << c.name;
}

// Switched off while it has no components, so a spy added afterwards has not woken yet.
GameObject& inactiveObject(SceneTest& t, const std::string& name) {
  GameObject& o = t.world.createObject(name);
  o.setActive(false);
  return o;
}

// At frame `frame`, during `spy`'s Update, runs `action`.
void atFrame(SceneTest& t, Spy& spy, uint64_t frame, const std::function<void()>& action) {
  // The action is copied into the handler, which outlives this call. The handler stays in place
  // and runs on each Update, so the frame number keeps the action to a single frame; the first
  // stepped frame is 1.
  spy.on("Update", [&t, frame, action](Spy&) {
    if (t.world.frameCount() == frame) action();
  });
}

const LifecycleCase kCases[] = {
    {"ObjectActivated",
     [](SceneTest& t) {
       // Awake and OnEnable come at creation, while Start waits for the first frame.
       t.spyObject("a");
       t.frames(2);
     },
     "a.Awake a.OnEnable | a.Start a.Update | a.Update"},

    {"InactiveObjectActivatedLater",
     [](SceneTest& t) {
       GameObject& o = inactiveObject(t, "a");
       t.spy(o, "a");
       t.frames(1);
       // Waking happens inside this call, which is why both entries stand before the second "|".
       o.setActive(true);
       t.frames(1);
     },
     "| a.Awake a.OnEnable | a.Start a.Update"},

    {"DeactivatedThenReactivated",
     [](SceneTest& t) {
       Spy& a = t.spyObject("a");
       t.frames(1);
       a.gameObject().setActive(false);
       t.frames(2);
       // Coming back brings OnEnable alone; Awake and Start are not repeated.
       a.gameObject().setActive(true);
       t.frames(1);
     },
     "a.Awake a.OnEnable | a.Start a.Update a.OnDisable | | a.OnEnable | a.Update"},

    {"ParentDeactivatedThenReactivated",
     [](SceneTest& t) {
       GameObject& p = t.world.createObject("p");
       t.spyObject("c", &p);
       t.frames(1);
       // Only the parent is switched, yet the child's component is told.
       p.setActive(false);
       t.frames(1);
       p.setActive(true);
       t.frames(1);
     },
     "c.Awake c.OnEnable | c.Start c.Update c.OnDisable | c.OnEnable | c.Update"},

    {"ChildWaitsForInactiveParent",
     [](SceneTest& t) {
       GameObject& p = inactiveObject(t, "p");
       // The child's own flag is on, but under an inactive parent its spy does not wake.
       t.spyObject("c", &p);
       t.frames(1);
       p.setActive(true);
       t.frames(1);
     },
     "| c.Awake c.OnEnable | c.Start c.Update"},

    {"ComponentDisabledThenEnabled",
     [](SceneTest& t) {
       Spy& a = t.spyObject("a");
       t.frames(1);
       a.setEnabled(false);
       t.frames(1);
       a.setEnabled(true);
       t.frames(1);
     },
     "a.Awake a.OnEnable | a.Start a.Update a.OnDisable | a.OnEnable | a.Update"},

    {"ComponentDisabledBeforeItsFirstFrame",
     [](SceneTest& t) {
       Spy& a = t.spyObject("a");
       // OnEnable has already run, so OnDisable answers it at once. Start is still owed and comes
       // in the first frame that finds the component enabled.
       a.setEnabled(false);
       t.frames(1);
       a.setEnabled(true);
       t.frames(1);
     },
     "a.Awake a.OnEnable a.OnDisable | a.OnEnable | a.Start a.Update"},

    {"DisabledComponentAwakesWithItsObject",
     [](SceneTest& t) {
       GameObject& o = inactiveObject(t, "a");
       Spy& a = t.spy(o, "a");
       a.setEnabled(false);
       // Awake follows the object and OnEnable the component, so a disabled component gets the
       // first without the second.
       o.setActive(true);
       t.frames(1);
       a.setEnabled(true);
       t.frames(1);
     },
     "a.Awake | a.OnEnable | a.Start a.Update"},

    {"EnabledDuringFrameStartsNextFrame",
     [](SceneTest& t) {
       Spy& a = t.spyObject("a");
       GameObject& o = inactiveObject(t, "b");
       Spy& b = t.spy(o, "b");
       b.setEnabled(false);
       o.setActive(true);
       // OnEnable comes at once, in the middle of frame 2, but b joins neither that frame's Start
       // nor its Update pass; both come in frame 3.
       atFrame(t, a, 2, [&b] { b.setEnabled(true); });
       t.frames(3);
     },
     "a.Awake a.OnEnable b.Awake | a.Start a.Update | a.Update b.OnEnable"
     " | b.Start a.Update b.Update"},

    {"EnabledDuringStartWaitsAFrame",
     [](SceneTest& t) {
       Spy& a = t.spyObject("a");
       GameObject& o = inactiveObject(t, "b");
       Spy& b = t.spy(o, "b");
       b.setEnabled(false);
       o.setActive(true);
       // The Start pass is already running, so b is left for the next frame, and its Update waits
       // along with its Start.
       a.once("Start", [&b](Spy&) { b.setEnabled(true); });
       t.frames(2);
     },
     "a.Awake a.OnEnable b.Awake | a.Start b.OnEnable a.Update | b.Start a.Update b.Update"},

    {"ReparentedUnderAnInactiveParent",
     [](SceneTest& t) {
       GameObject& p = inactiveObject(t, "p");
       Spy& a = t.spyObject("a");
       t.frames(1);
       // Moving under an inactive parent has the same effect as being deactivated.
       a.gameObject().setParent(&p);
       t.frames(1);
       // With no parent the object is a root again and active by its own flag.
       a.gameObject().setParent(nullptr);
       t.frames(1);
     },
     "a.Awake a.OnEnable | a.Start a.Update a.OnDisable | a.OnEnable | a.Update"},

    {"CreatedDuringUpdateStartsNextFrame",
     [](SceneTest& t) {
       Spy& a = t.spyObject("a");
       // The new spy wakes inside a's Update but does not join the pass that is under way.
       atFrame(t, a, 1, [&t] { t.spyObject("b"); });
       t.frames(2);
     },
     "a.Awake a.OnEnable | a.Start a.Update b.Awake b.OnEnable | b.Start a.Update b.Update"},

    {"DeactivatedDuringUpdateSkipsItsUpdate",
     [](SceneTest& t) {
       Spy& a = t.spyObject("a");
       Spy& b = t.spyObject("b");
       // Activity counts when b's turn comes, not when the pass begins, so b loses this frame's
       // Update.
       atFrame(t, a, 1, [&b] { b.gameObject().setActive(false); });
       t.frames(2);
     },
     "a.Awake a.OnEnable b.Awake b.OnEnable | a.Start b.Start a.Update b.OnDisable | a.Update"},

    {"DestroyedObjectStaysUntilEndOfFrame",
     [](SceneTest& t) {
       Spy& a = t.spyObject("a");
       Spy& b = t.spyObject("b");
       // b comes after a in the order and still updates in frame 2, since the destroy waits for
       // the end of the frame.
       atFrame(t, a, 2, [&t, &b] { t.world.destroy(b.gameObject()); });
       t.frames(3);
     },
     "a.Awake a.OnEnable b.Awake b.OnEnable | a.Start b.Start a.Update b.Update"
     " | a.Update b.Update b.OnDisable b.OnDestroy | a.Update"},

    {"DestroyedComponentStaysUntilEndOfFrame",
     [](SceneTest& t) {
       Spy& a = t.spyObject("a");
       Spy& b = t.spy(a.gameObject(), "b");
       // Destroys the component alone; a shares the object and keeps updating.
       atFrame(t, a, 1, [&t, &b] { t.world.destroy(b); });
       t.frames(2);
     },
     "a.Awake a.OnEnable b.Awake b.OnEnable | a.Start b.Start a.Update b.Update"
     " b.OnDisable b.OnDestroy | a.Update"},

    {"CreatedAndDestroyedInOneFrameNeverStarts",
     [](SceneTest& t) {
       Spy& a = t.spyObject("a");
       // Having woken, b is owed OnDisable and OnDestroy even though it has had no Start.
       atFrame(t, a, 1, [&t] { t.world.destroy(t.spyObject("b").gameObject()); });
       t.frames(2);
     },
     "a.Awake a.OnEnable | a.Start a.Update b.Awake b.OnEnable b.OnDisable b.OnDestroy"
     " | a.Update"},

    {"NeverActiveObjectDestroyedSilently",
     [](SceneTest& t) {
       GameObject& o = inactiveObject(t, "a");
       t.spy(o, "a");
       // No Awake has run, so no OnDestroy follows and the journal holds just the frame mark.
       t.world.destroy(o);
       t.frames(1);
     },
     "|"},

    {"StartAndUpdateInCreationOrder",
     [](SceneTest& t) {
       GameObject& x = t.world.createObject("x");
       GameObject& y = t.world.createObject("y");
       t.spy(x, "x1");
       t.spy(y, "y1");
       // Added last but to the first object: x2 still runs after y1, so the order is that of the
       // components and not of their objects. The Start pass also ends before the first Update.
       t.spy(x, "x2");
       t.frames(1);
     },
     "x1.Awake x1.OnEnable y1.Awake y1.OnEnable x2.Awake x2.OnEnable"
     " | x1.Start y1.Start x2.Start x1.Update y1.Update x2.Update"},

    {"SceneInstalledKeepsPersistentObjects",
     [](SceneTest& t) {
       t.spyObject("a");
       Spy& p = t.spyObject("p");
       t.world.dontDestroyOnLoad(p.gameObject());
       t.frames(1);
       auto next = std::make_unique<engine::Scene>(t.world, 1, "next");
       t.spy(next->createRoot("n"), "n");
       next->createRoot("m").setActive(false);
       // The last root is m, which is inactive, so its spy must stay out of the expected line.
       t.spy(*next->roots().back(), "m");
       // Acts at once, between frames: a ends before n wakes. The persistent p gets no callback
       // and keeps its place ahead of n.
       t.world.installScene(std::move(next));
       t.frames(1);
     },
     "a.Awake a.OnEnable p.Awake p.OnEnable | a.Start p.Start a.Update p.Update"
     " a.OnDisable a.OnDestroy n.Awake n.OnEnable | n.Start p.Update n.Update"},

    {"SceneLoadTakesEffectAtEndOfFrame",
     [](SceneTest& t) {
       // The loader runs when the scene is loaded, and the number returned by add is what
       // loadScene takes.
       int next = t.scenes.add([&t](engine::Scene& s, std::string&) {
         t.spy(s.createRoot("n"), "n");
         return true;
       });
       Spy& a = t.spyObject("a");
       // Asked for in the middle of frame 2, but the swap waits for its end; n then wakes in frame
       // 2 and starts in frame 3.
       atFrame(t, a, 2, [&t, next] { t.world.loadScene(next); });
       t.frames(3);
     },
     "a.Awake a.OnEnable | a.Start a.Update | a.Update a.OnDisable a.OnDestroy n.Awake"
     " n.OnEnable | n.Start n.Update"},
};

class LifecycleOrder : public SceneTest, public ::testing::WithParamInterface<LifecycleCase> {};

TEST_P(LifecycleOrder, FollowsTheFrame) {
  GetParam().script(*this);
  EXPECT_EQ(takeLine(), GetParam().expected);
  // An exception inside a callback would be logged and not fail the test by itself, so the log is
  // checked too.
  EXPECT_EQ(errorCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Cases, LifecycleOrder, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A destroyed parent takes its children along, each told once, disabled before destroyed.
TEST_F(SceneTest, DestroyedParentEndsItsChildrenToo) {
  Spy& p = spyObject("p");
  Spy& c = spyObject("c", &p.gameObject());
  // The raw reference c dangles after the destroy, so the later check goes through Live.
  engine::Live<Spy> child(&c);
  frames(1);
  world.destroy(p.gameObject());
  take();
  frames(1);
  Journal j = take();
  // A missing entry gives the journal's size, so the counts are checked before the positions.
  auto at = [&](const std::string& e) { return std::find(j.begin(), j.end(), e) - j.begin(); };
  // The order between parent and child is left open; just the order within each is checked.
  for (const char* who : {"p", "c"}) {
    std::string w = who;
    EXPECT_EQ(std::count(j.begin(), j.end(), w + ".Update"), 1) << w;
    EXPECT_EQ(std::count(j.begin(), j.end(), w + ".OnDisable"), 1) << w;
    EXPECT_EQ(std::count(j.begin(), j.end(), w + ".OnDestroy"), 1) << w;
    EXPECT_LT(at(w + ".Update"), at(w + ".OnDisable")) << w;
    EXPECT_LT(at(w + ".OnDisable"), at(w + ".OnDestroy")) << w;
  }
  EXPECT_TRUE(child.empty());
  EXPECT_EQ(world.find("c"), nullptr);
}

// A component added to an object that is already active wakes at once, even between frames.
TEST_F(SceneTest, ComponentAddedToActiveObjectWakesAtOnce) {
  GameObject& o = world.createObject("o");
  frames(1);
  take();
  spy(o, "late");
  EXPECT_EQ(takeLine(), "late.Awake late.OnEnable");
  frames(2);
  EXPECT_EQ(takeLine(), "| late.Start late.Update | late.Update");
}

}  // namespace
}  // namespace core_test
