// Tasks: coroutines that run at once up to their first wait, then resume at step 6 of the frame
// (docs/ARCHITECTURE.md) whose wait is over. They end with their component or when its object goes
// inactive, and are never resumed after that; a scene load asked for inside one does not stop the
// rest of it.
#include <algorithm>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/spy_fixture.h"

namespace core_test {
namespace {

using engine::GameObject;

// The coroutine keeps its own copy of seconds but only a reference to the spy, which therefore has
// to outlive the task.
engine::Task waitSeconds(Spy& s, double seconds) {
  s.note("begin");
  co_await engine::Seconds(seconds);
  s.note("after");
}

engine::Task waitNextFrame(Spy& s) {
  s.note("begin");
  co_await engine::NextFrame();
  s.note("after");
}

// The condition reads the caller's bool through a reference at each check, so that bool must stay
// alive until the wait is over.
engine::Task waitUntil(Spy& s, const bool& flag) {
  s.note("begin");
  co_await engine::Until([&flag] { return flag; });
  s.note("after");
}

// Has no end of its own, so it stops only from outside, and the number of ticks tells in how many
// frames it was resumed.
engine::Task tickEveryFrame(Spy& s) {
  for (;;) {
    co_await engine::NextFrame();
    s.note("tick");
  }
}

// Counts whole journal entries equal to e. It reads the journal and not the spy, so it also works
// once the spy has been destroyed.
int entries(const Journal& j, const std::string& e) {
  return static_cast<int>(std::count(j.begin(), j.end(), e));
}

// The first take() clears what creating the spy wrote, leaving only the entry made inside
// startTask. The count of 1 shows the task is now waiting.
TEST_F(SceneTest, TaskRunsAtOnceUpToItsFirstWait) {
  Spy& a = spyObject("a");
  take();
  a.startTask(waitSeconds(a, 1));
  EXPECT_EQ(takeLine(), "a.begin");
  EXPECT_EQ(world.tasks().countFor(a), 1u);
}

// Each "|" opens a frame. The task begins in the middle of frame 1's Update, yet the task step of
// that same frame does not count as its next frame, so a.after comes in frame 2.
TEST_F(SceneTest, TaskStartedInUpdateRunsInsideThatUpdate) {
  Spy& a = spyObject("a");
  a.once("Update", [](Spy& s) { s.startTask(waitNextFrame(s)); });
  take();
  frames(2);
  EXPECT_EQ(takeLine(), "| a.Start a.Update a.begin | a.Update a.after");
}

// 0.25 is exact in binary, so three frames give 0.75 and the fourth gives exactly 1.0: a wait ends
// when its time is reached, not just passed. A finished task no longer counts for its component.
TEST_F(SceneTest, SecondsCountScaledTime) {
  Spy& a = spyObject("a");
  a.startTask(waitSeconds(a, 1));
  frames(3, 0.25);
  EXPECT_EQ(entries(journal, "a.after"), 0);
  frames(1, 0.25);
  EXPECT_EQ(entries(journal, "a.after"), 1);
  EXPECT_EQ(world.tasks().countFor(a), 0u);
}

// 100 default frames of 1/60 pass about 1.67 unscaled seconds, far beyond the 0.1 asked for, yet
// the Seconds wait holds. NextFrame counts frames and not time, so b ticks in each one.
TEST_F(SceneTest, TimeScaleZeroHoldsSecondsButNotNextFrame) {
  Spy& a = spyObject("a");
  Spy& b = spyObject("b");
  world.setTimeScale(0);
  a.startTask(waitSeconds(a, 0.1));
  b.startTask(tickEveryFrame(b));
  frames(100);
  EXPECT_EQ(entries(journal, "a.after"), 0);
  EXPECT_EQ(entries(journal, "b.tick"), 100);
  EXPECT_GT(world.clock().unscaledTime, 1.6);
  world.setTimeScale(1);
  frames(1, 0.1);
  EXPECT_EQ(entries(journal, "a.after"), 1);
}

// Started between frames, the task takes the coming frame as its next one and resumes there,
// behind that frame's Update.
TEST_F(SceneTest, NextFrameResumesAfterThatFramesUpdates) {
  Spy& a = spyObject("a");
  frames(1);
  a.startTask(waitNextFrame(a));
  take();
  frames(2);
  EXPECT_EQ(takeLine(), "| a.Update a.after | a.Update");
}

// The flag is true only from the Update of frame 3 to the Update of frame 4. A check made before
// the Updates would first see it in frame 4, so a.after in frame 3 pins the check behind them.
TEST_F(SceneTest, UntilResumesInTheFrameItsConditionHolds) {
  Spy& a = spyObject("a");
  bool open = false;
  a.startTask(waitUntil(a, open));
  a.on("Update", [&](Spy&) { open = world.frameCount() == 3; });
  take();
  frames(4);
  EXPECT_EQ(takeLine(), "| a.Start a.Update | a.Update | a.Update a.after | a.Update");
}

// Both are due at 0.1 and the 0.2 frame reaches them together. The task was started first but
// still comes second, so the order goes by kind and not by who asked first.
TEST_F(SceneTest, TimedCallsComeBeforeTasksInTheSameFrame) {
  Spy& a = spyObject("a");
  a.startTask(waitSeconds(a, 0.1));
  a.Invoke("Ping", 0.1);
  take();
  frames(1, 0.2);
  EXPECT_EQ(takeLine(), "| a.Start a.Update a.Ping a.after");
}

TEST_F(SceneTest, TaskGoesOnWhileItsComponentIsDisabled) {
  Spy& a = spyObject("a");
  a.startTask(tickEveryFrame(a));
  a.setEnabled(false);
  frames(3);
  EXPECT_EQ(entries(journal, "a.tick"), 3);
}

// Two frames run before end is applied. Hiding and unloading act at once, which leaves 2 ticks; a
// destroy lets one more frame's step through, which makes 3.
struct EndCase {
  const char* name;
  std::function<void(SceneTest&, Spy&)> end;
  bool comesBack;  // the object can be shown again afterwards
  int ticks;       // a destroy waits for the end of the frame, so that frame's step still runs
};

void PrintTo(const EndCase& c, std::ostream* out) {
  *out << c.name;
}

class TaskEnds : public SceneTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(TaskEnds, AndIsNeverResumedAfter) {
  GameObject& parent = world.createObject("parent");
  Spy& a = spyObject("a", &parent);
  // Becomes empty when the spy is destroyed, so the test can ask about it without touching a,
  // which may be a dangling reference by then.
  engine::Live<Spy> live(&a);
  a.startTask(tickEveryFrame(a));
  frames(2);
  GetParam().end(*this, a);
  frames(3);
  // A case hides either the object or its parent, so both are switched on again. Showing them must
  // not bring the old task back.
  if (GetParam().comesBack) {
    parent.setActive(true);
    a.gameObject().setActive(true);
    frames(3);
    EXPECT_EQ(world.tasks().countFor(a), 0u);
  } else {
    EXPECT_TRUE(live.empty());
  }
  EXPECT_EQ(entries(journal, "a.tick"), GetParam().ticks);
  EXPECT_EQ(errorCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TaskEnds,
    ::testing::Values(
        EndCase{"ObjectInactive", [](SceneTest&, Spy& s) { s.gameObject().setActive(false); }, true,
                2},
        EndCase{"ParentInactive",
                [](SceneTest&, Spy& s) { s.gameObject().parent()->setActive(false); }, true, 2},
        EndCase{"ComponentDestroyed", [](SceneTest& t, Spy& s) { t.world.destroy(s); }, false, 3},
        EndCase{"ObjectDestroyed", [](SceneTest& t, Spy& s) { t.world.destroy(s.gameObject()); },
                false, 3},
        EndCase{"SceneUnloaded", [](SceneTest& t, Spy&) { t.world.newEmptyScene(1, "next"); },
                false, 2}),
    [](const auto& info) { return std::string(info.param.name); });

// Going inactive ends the task while its own code is on the stack. The code runs on to the next
// co_await, so sameStep is noted, and the task is not resumed from there.
engine::Task hideOwnObject(Spy& s) {
  co_await engine::NextFrame();
  s.gameObject().setActive(false);
  s.note("sameStep");
  co_await engine::NextFrame();
  s.note("never");
}

TEST_F(SceneTest, TaskThatHidesItsObjectFinishesOnlyTheCurrentStep) {
  Spy& a = spyObject("a");
  a.startTask(hideOwnObject(a));
  frames(2);
  a.gameObject().setActive(true);
  frames(3);
  EXPECT_EQ(entries(journal, "a.sameStep"), 1);
  EXPECT_EQ(entries(journal, "a.never"), 0);
}

// The missing begin entry shows that calling the coroutine function runs none of its body;
// startTask does, and here it refuses. The error must name the component type and the object.
TEST_F(SceneTest, TaskCannotStartOnAnInactiveObject) {
  Spy& a = spyObject("crane");
  a.gameObject().setActive(false);
  a.startTask(waitNextFrame(a));
  a.gameObject().setActive(true);
  frames(2);
  EXPECT_EQ(entries(journal, "crane.begin"), 0);
  EXPECT_TRUE(hasError({"Spy", "crane"}));
}

// One shared frame gives each a tick; b then gets two more, so 1 against 3.
TEST_F(SceneTest, StopAllTasksEndsOnlyThatComponentsTasks) {
  Spy& a = spyObject("a");
  Spy& b = spyObject("b");
  a.startTask(tickEveryFrame(a));
  b.startTask(tickEveryFrame(b));
  frames(1);
  a.stopAllTasks();
  frames(2);
  EXPECT_EQ(entries(journal, "a.tick"), 1);
  EXPECT_EQ(entries(journal, "b.tick"), 3);
}

// One tick before the load and two after it: the task is neither dropped nor started afresh.
TEST_F(SceneTest, PersistentObjectsTaskSurvivesASceneLoad) {
  Spy& a = spyObject("keeper");
  world.dontDestroyOnLoad(a.gameObject());
  a.startTask(tickEveryFrame(a));
  frames(1);
  world.newEmptyScene(1, "next");
  frames(2);
  EXPECT_EQ(entries(journal, "keeper.tick"), 3);
}

// The task asks for the next scene and carries on in the old one until the frame ends.
engine::Task loadThenCarryOn(Spy& s, int next, bool& asked) {
  co_await engine::NextFrame();
  // Only asks for the load. The two notes below show that the old scene and its build index are
  // still in place after the call.
  s.world().loadScene(next);
  asked = true;
  s.note(s.world().find("old") ? "oldSceneStillThere" : "oldSceneGone");
  s.note("scene" + std::to_string(s.world().currentBuildIndex()));
  // Even a wait of zero seconds suspends the task, and the scene change at the end of this frame
  // ends it there.
  co_await engine::Seconds(0);
  s.note("neverInTheNewScene");
}

TEST_F(SceneTest, TaskThatLoadsASceneRunsOnInTheOldScene) {
  int old = scenes.add([this](engine::Scene& s, std::string&) {
    spy(s.createRoot("old"), "old");
    spy(s.createRoot("watcher"), "watcher");
    return true;
  });
  int next = scenes.add([this](engine::Scene& s, std::string&) {
    spy(s.createRoot("new"), "new");
    return true;
  });
  ASSERT_TRUE(world.loadSceneNow(old));
  // Both references are good only while the old scene lives. After the frame below, the checks go
  // through the journal and the world instead.
  Spy& loader = *world.find("old")->getComponent<Spy>();
  Spy& watcher = *world.find("watcher")->getComponent<Spy>();
  bool asked = false;
  loader.startTask(loadThenCarryOn(loader, next, asked));
  // Started after the loader, so in the same task step its condition is checked after the loader
  // has set asked. That is why watcher.after appears in this very frame.
  watcher.startTask(waitUntil(watcher, asked));
  take();
  frames(1);
  std::string line = takeLine();
  // Everything up to the scene change must match exactly. The teardown entries after it are only
  // searched for, as their order among themselves does not matter here.
  std::string inOldScene =
      "| old.Start watcher.Start old.Update watcher.Update old.oldSceneStillThere old.scene" +
      std::to_string(old) + " watcher.after ";
  EXPECT_EQ(line.substr(0, inOldScene.size()), inOldScene) << line;
  for (const char* gone : {"old.OnDisable", "old.OnDestroy", "watcher.OnDestroy"})
    EXPECT_NE(line.find(gone, inOldScene.size()), std::string::npos) << gone;
  // The new scene wakes at the end of the loading frame, but its Start has to wait for the next
  // one.
  EXPECT_TRUE(line.ends_with("new.Awake new.OnEnable")) << line;
  EXPECT_EQ(world.currentBuildIndex(), next);
  EXPECT_NE(world.find("new"), nullptr);
  EXPECT_EQ(world.find("old"), nullptr);
  frames(2);
  EXPECT_EQ(entries(journal, "old.neverInTheNewScene"), 0);
  EXPECT_EQ(world.tasks().size(), 0u);
  EXPECT_EQ(errorCount(), 0u);
}

}  // namespace
}  // namespace core_test
