// The guard around every callback: an exception becomes an error line naming the component's type
// and object, only that callback stops, and the frame loop carries on.
#include <algorithm>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/spy_fixture.h"

namespace core_test {
namespace {

using engine::GameObject;

// Makes lifecycle callbacks, timed calls, task steps and wait conditions throw, then checks that
// the error is logged and that the rest of the frame still runs. The parameterized test puts a
// throwing spy and a sibling on one object and a third spy on another, which shows how far the
// damage reaches. Each case brings a finish function, run after two frames, to trigger the
// callbacks that come only when an object is switched off or destroyed. The remaining tests pair a
// throwing spy with a healthy one, or with later calls of its own.
struct GuardCase {
  const char* callback;
  // What ends the scene after two frames, for the callbacks that only come at the end.
  void (*finish)(SceneTest&, GameObject&);
  int updatesOnThatObject;  // in the four frames stepped
};

void PrintTo(const GuardCase& c, std::ostream* out) {
  *out << c.callback;
}

// For the callbacks that have already come within the first two frames.
void nothing(SceneTest&, GameObject&) {}
void deactivate(SceneTest&, GameObject& o) {
  o.setActive(false);
}
void destroyIt(SceneTest& t, GameObject& o) {
  t.world.destroy(o);
}

// The last number counts the sibling's updates over four frames. Deactivating after two frames
// stops them at 2, while a destroy waits for the end of the third frame and so leaves 3.
const GuardCase kGuardCases[] = {
    {"Awake", nothing, 4},  {"OnEnable", nothing, 4},     {"Start", nothing, 4},
    {"Update", nothing, 4}, {"OnDisable", deactivate, 2}, {"OnDestroy", destroyIt, 3},
};

class Guard : public SceneTest, public ::testing::WithParamInterface<GuardCase> {};

TEST_P(Guard, ThrowingCallbackIsLoggedAndTheOthersGoOn) {
  const std::string callback = GetParam().callback;
  GameObject& o = world.createObject("truckHolder");
  // A spy added to an active object wakes at once, before the throwing handler could be set, so
  // the Awake and OnEnable cases need the object inactive until then.
  o.setActive(false);
  Spy& thrower = spy(o, "thrower");
  spy(o, "sibling");
  Spy& other = spyObject("other");
  thrower.on(callback, [callback](Spy&) { throw std::runtime_error("bad " + callback); });
  o.setActive(true);
  frames(2);
  GetParam().finish(*this, o);
  frames(2);

  EXPECT_TRUE(hasError({"Spy", "truckHolder", callback, "bad " + callback}));
  // Read from the journal: the object may be gone by now.
  auto entries = [&](const std::string& e) {
    return std::count(journal.begin(), journal.end(), e);
  };
  // This spy sits on another object, so neither the throw nor the finish step may cost it a frame.
  EXPECT_EQ(other.count("Update"), 4);
  if (callback == "Update") {
    // Throwing once does not take the component out of later frames.
    EXPECT_EQ(entries("thrower.Update"), 4);
    EXPECT_EQ(entries("sibling.Update"), 4);
    // The handler throws in each of the four frames, and each throw is logged.
    EXPECT_EQ(errorCount(), 4u);
  } else {
    // These callbacks come once per component here, so the sibling has one entry and the log one
    // error.
    EXPECT_EQ(entries("sibling." + callback), 1);
    EXPECT_EQ(entries("sibling.Update"), GetParam().updatesOnThatObject);
    EXPECT_EQ(errorCount(), 1u);
  }
}

INSTANTIATE_TEST_SUITE_P(Callbacks, Guard, ::testing::ValuesIn(kGuardCases),
                         [](const auto& info) { return std::string(info.param.callback); });

TEST_F(SceneTest, ExceptionOfAnyTypeIsCaught) {
  Spy& a = spyObject("a");
  // An int is no std::exception and carries no message, so the check below asks for type, object
  // and callback alone.
  a.on("Update", [](Spy&) { throw 42; });
  Spy& b = spyObject("b");
  frames(2);
  EXPECT_TRUE(hasError({"Spy", "a", "Update"}));
  EXPECT_EQ(b.count("Update"), 2);
}

TEST_F(SceneTest, ThrowingTimedCallIsLoggedAndLaterCallsStillRun) {
  Spy& a = spyObject("horn");
  Spy& b = spyObject("lights");
  a.Invoke("Boom", 0.1);
  b.Invoke("Ping", 0.1);
  a.Invoke("Pong", 0.2);
  // The frame spans both 0.1 s and 0.2 s, so Pong comes due in the same frame in which Boom
  // throws.
  frames(1, 0.25);
  EXPECT_TRUE(hasError({"Spy", "horn", "Boom", "boom from horn"}));
  EXPECT_EQ(b.count("Ping"), 1);
  EXPECT_EQ(a.count("Pong"), 1);
  // A call scheduled after the failure must work too.
  a.Invoke("Ping", 0.1);
  frames(1, 0.25);
  EXPECT_EQ(a.count("Ping"), 1);
}

engine::Task stepThenThrow(Spy& s) {
  s.note("task1");
  co_await engine::NextFrame();
  s.note("task2");
  // Thrown after a co_await, so it happens when the frame loop resumes the task.
  throw std::runtime_error("task went wrong");
}

engine::Task countFrames(Spy& s, int frames) {
  for (int i = 0; i < frames; ++i) {
    co_await engine::NextFrame();
    s.note("tick");
  }
}

TEST_F(SceneTest, ThrowingTaskStepIsLoggedAndOtherTasksGoOn) {
  Spy& a = spyObject("crane");
  Spy& b = spyObject("gate");
  a.startTask(stepThenThrow(a));
  b.startTask(countFrames(b, 3));
  take();
  frames(3);
  EXPECT_TRUE(hasError({"Spy", "crane", "task went wrong"}));
  EXPECT_EQ(errorCount(), 1u);
  Journal j = take();
  EXPECT_EQ(std::count(j.begin(), j.end(), "gate.tick"), 3);
  EXPECT_EQ(std::count(j.begin(), j.end(), "crane.task2"), 1);
  // The failure ends the task, not the component that started it.
  EXPECT_EQ(a.count("Update"), 3);
  // A task that threw must not stay in the scheduler's count.
  EXPECT_EQ(world.tasks().countFor(a), 0u);
}

engine::Task waitForThrowingCondition(Spy& s) {
  co_await engine::Until([]() -> bool { throw std::runtime_error("condition broke"); });
  // Must not be reached: the exception ends the task while it is still waiting.
  s.note("after");
}

TEST_F(SceneTest, ThrowingWaitConditionEndsOnlyThatTask) {
  Spy& a = spyObject("crane");
  Spy& b = spyObject("gate");
  a.startTask(waitForThrowingCondition(a));
  b.startTask(countFrames(b, 2));
  frames(2);
  EXPECT_TRUE(hasError({"Spy", "crane", "condition broke"}));
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "crane.after"), 0);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "gate.tick"), 2);
}

}  // namespace
}  // namespace core_test
