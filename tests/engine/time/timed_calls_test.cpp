// Timed calls by name: a component's own registered operation, called once after so much scaled
// time, in due order, after the frame's Updates. They stand still at time scale 0, keep going
// while the component is disabled or its object inactive, and go with the component.
#include <algorithm>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/spy_fixture.h"

namespace core_test {
namespace {

using engine::GameObject;

// The clock stands at 0.2 after two frames and at 0.3 after the third, the first to pass 0.25. The
// ten further frames show that the call does not repeat.
TEST_F(SceneTest, InvokeCallsTheOperationOnceAfterTheDelay) {
  Spy& a = spyObject("a");
  a.Invoke("Ping", 0.25);
  EXPECT_TRUE(a.isInvoking("Ping"));
  frames(2, 0.1);
  EXPECT_EQ(a.count("Ping"), 0);
  frames(1, 0.1);
  EXPECT_EQ(a.count("Ping"), 1);
  EXPECT_FALSE(a.isInvoking("Ping"));
  frames(10, 0.1);
  EXPECT_EQ(a.count("Ping"), 1);
  EXPECT_EQ(errorCount(), 0u);
}

TEST_F(SceneTest, DueCallsRunAfterUpdateInDueOrder) {
  Spy& a = spyObject("a");
  Spy& b = spyObject("b");
  a.Invoke("Pong", 0.3);
  a.Invoke("Ping", 0.1);
  a.Invoke("Pang", 0.2);
  b.Invoke("Ping", 0.2);
  take();
  frames(1, 0.5);
  EXPECT_EQ(takeLine(), "| a.Start b.Start a.Update b.Update a.Ping a.Pang b.Ping a.Pong");
}

// Each delay falls midway between two frame ends, so rounding in the summed time cannot move a
// call: 0.15 is met at 0.2, 0.25 at 0.3 and 0.35 at 0.4.
TEST_F(SceneTest, CallsAcrossFramesArriveInDueOrder) {
  Spy& a = spyObject("a");
  frames(1);
  a.Invoke("Pong", 0.35);
  a.Invoke("Ping", 0.15);
  a.Invoke("Pang", 0.25);
  take();
  frames(4, 0.1);
  EXPECT_EQ(takeLine(), "| a.Update | a.Update a.Ping | a.Update a.Pang | a.Update a.Pong");
}

// The 120 default frames last 2 unscaled seconds, four times the delay. Once time runs again the
// call still needs its full 0.5: not there at 0.4, done by 0.6. The frame landing on 0.5 itself is
// not checked, as sums of 0.1 are inexact.
TEST_F(SceneTest, TimeScaleZeroHoldsTimedCalls) {
  Spy& a = spyObject("a");
  a.Invoke("Ping", 0.5);
  world.setTimeScale(0);
  frames(120);
  EXPECT_EQ(a.count("Ping"), 0);
  EXPECT_NEAR(world.clock().unscaledTime, 2.0, 1e-9);
  world.setTimeScale(1);
  frames(4, 0.1);
  EXPECT_EQ(a.count("Ping"), 0);
  frames(2, 0.1);
  EXPECT_EQ(a.count("Ping"), 1);
}

// Each 0.1 frame adds 0.05 of scaled time: 0.45 after nine frames, 0.55 after eleven.
TEST_F(SceneTest, HalfTimeScaleDoublesTheWait) {
  Spy& a = spyObject("a");
  world.setTimeScale(0.5f);
  a.Invoke("Ping", 0.5);
  frames(9, 0.1);
  EXPECT_EQ(a.count("Ping"), 0);
  frames(2, 0.1);
  EXPECT_EQ(a.count("Ping"), 1);
}

// Both of a's Pings go, the one at 0.1 and the one at 0.2. The same name on another component and
// other names on the same component stay.
TEST_F(SceneTest, CancelInvokeDropsEveryPendingCallOfThatName) {
  Spy& a = spyObject("a");
  Spy& b = spyObject("b");
  a.Invoke("Ping", 0.1);
  a.Invoke("Pong", 0.1);
  a.Invoke("Ping", 0.2);
  b.Invoke("Ping", 0.1);
  a.cancelInvoke("Ping");
  EXPECT_FALSE(a.isInvoking("Ping"));
  EXPECT_TRUE(a.isInvoking("Pong"));
  EXPECT_TRUE(b.isInvoking("Ping"));
  frames(3, 0.1);
  EXPECT_EQ(a.count("Ping"), 0);
  EXPECT_EQ(a.count("Pong"), 1);
  EXPECT_EQ(b.count("Ping"), 1);
}

// b sits on the same object as a, so this shows that cancelling goes by component and not by
// object.
TEST_F(SceneTest, CancelAllInvokesLeavesOtherComponentsAlone) {
  Spy& a = spyObject("a");
  Spy& b = spy(a.gameObject(), "b");
  a.Invoke("Ping", 0.1);
  a.Invoke("Pong", 0.1);
  b.Invoke("Pong", 0.1);
  a.cancelAllInvokes();
  frames(2, 0.1);
  EXPECT_EQ(a.count("Ping") + a.count("Pong"), 0);
  EXPECT_EQ(b.count("Pong"), 1);
}

// Both calls are due within the one 0.3 frame. Pong must therefore be looked up again after Ping
// has run, not taken from a list fixed at the start of the step.
TEST_F(SceneTest, CallCancelledByAnEarlierCallOfTheSameFrameDoesNotRun) {
  Spy& a = spyObject("a");
  a.on("Ping", [](Spy& s) { s.cancelInvoke("Pong"); });
  a.Invoke("Ping", 0.1);
  a.Invoke("Pong", 0.2);
  frames(1, 0.3);
  EXPECT_EQ(a.count("Ping"), 1);
  EXPECT_EQ(a.count("Pong"), 0);
}

// A call leaves the pending list before its operation runs, while others due in the same frame
// stay listed until their turn. Both flags start at the opposite of what is expected, so a Ping
// that never ran fails the test.
TEST_F(SceneTest, CallThatIsRunningIsNoLongerPendingButLaterOnesAre) {
  Spy& a = spyObject("a");
  bool pingPending = true, pongPending = false;
  a.on("Ping", [&](Spy& s) {
    pingPending = s.isInvoking("Ping");
    pongPending = s.isInvoking("Pong");
  });
  a.Invoke("Ping", 0.1);
  a.Invoke("Pong", 0.2);
  frames(1, 0.3);
  EXPECT_FALSE(pingPending);
  EXPECT_TRUE(pongPending);
  EXPECT_FALSE(a.isInvoking("Pong"));
}

// Pong is due at once with delay 0 but is left for the next frame. An operation that keeps
// invoking itself with delay 0 therefore cannot hold a frame up for ever.
TEST_F(SceneTest, CallAskedForWhileCallsRunWaitsForTheNextFrame) {
  Spy& a = spyObject("a");
  frames(1);
  a.once("Ping", [](Spy& s) { s.Invoke("Pong", 0); });
  a.Invoke("Ping", 0);
  take();
  frames(2);
  EXPECT_EQ(takeLine(), "| a.Update a.Ping | a.Update a.Pong");
}

TEST_F(SceneTest, NegativeDelayMeansTheComingFrame) {
  Spy& a = spyObject("a");
  a.Invoke("Ping", -3);
  frames(1);
  EXPECT_EQ(a.count("Ping"), 1);
}

// The error names the component type, the object and the operation, and the bad call does not stop
// the Ping due in the same frame.
TEST_F(SceneTest, UnknownOperationGivesAnErrorLine) {
  Spy& a = spyObject("horn");
  a.Invoke("Honk", 0.1);
  a.Invoke("Ping", 0.1);
  frames(1, 0.2);
  EXPECT_TRUE(hasError({"Spy", "horn", "Honk"}));
  EXPECT_EQ(a.count("Ping"), 1);
}

// horn.Count0 is the entry to expect if the operation were called with a made-up argument of 0.
TEST_F(SceneTest, OperationThatWantsAnArgumentIsNotCalled) {
  Spy& a = spyObject("horn");
  a.Invoke("Count", 0.1);
  frames(1, 0.2);
  EXPECT_TRUE(hasError({"Spy", "Count"}));
  EXPECT_TRUE(std::find(journal.begin(), journal.end(), "horn.Count0") == journal.end());
}

// change is what happens to the component between asking for the call and its due time. Two suites
// share the type, one where the call must survive and one where it must go.
struct KeepCase {
  const char* name;
  std::function<void(SceneTest&, Spy&)> change;
};

void PrintTo(const KeepCase& c, std::ostream* out) {
  *out << c.name;
}

// KeepsRunning and Dropped are both aliases of this class. googletest registers suites by the name
// written in TEST_P, so each alias has its own tests and cases.
class TimedCallOwner : public SceneTest, public ::testing::WithParamInterface<KeepCase> {
 protected:
  // Gives the spy's object a parent, which the parent cases act on. Each call makes a new pair, so
  // a test calls it once.
  Spy& owner() {
    GameObject& parent = world.createObject("parent");
    return spyObject("a", &parent);
  }
};

using KeepsRunning = TimedCallOwner;

// The one Update comes from the frame before the change. The count staying at 1 proves that the
// component really stopped updating while its Ping still arrived.
TEST_P(KeepsRunning, WhileTheComponentCannotUpdate) {
  Spy& a = owner();
  frames(1);
  a.Invoke("Ping", 0.2);
  GetParam().change(*this, a);
  frames(3, 0.1);
  EXPECT_EQ(a.count("Ping"), 1);
  EXPECT_EQ(a.count("Update"), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KeepsRunning,
    ::testing::Values(
        KeepCase{"ComponentDisabled", [](SceneTest&, Spy& s) { s.setEnabled(false); }},
        KeepCase{"ObjectInactive", [](SceneTest&, Spy& s) { s.gameObject().setActive(false); }},
        KeepCase{"ParentInactive",
                 [](SceneTest&, Spy& s) { s.gameObject().parent()->setActive(false); }}),
    [](const auto& info) { return std::string(info.param.name); });

using Dropped = TimedCallOwner;

// A destroy takes effect at the end of the next frame. That frame only reaches 0.1, before either
// call is due, so neither can slip through. The journal is counted because a is gone by then.
TEST_P(Dropped, WhenTheComponentGoes) {
  Spy& a = owner();
  a.Invoke("Ping", 0.2);
  a.Invoke("Pong", 0.3);
  GetParam().change(*this, a);
  frames(5, 0.1);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "a.Ping"), 0);
  EXPECT_EQ(world.timedCalls().size(), 0u);
  EXPECT_EQ(errorCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Dropped,
    ::testing::Values(
        KeepCase{"ComponentDestroyed", [](SceneTest& t, Spy& s) { t.world.destroy(s); }},
        KeepCase{"ObjectDestroyed", [](SceneTest& t, Spy& s) { t.world.destroy(s.gameObject()); }},
        KeepCase{"ParentDestroyed",
                 [](SceneTest& t, Spy& s) { t.world.destroy(*s.gameObject().parent()); }},
        KeepCase{"SceneUnloaded", [](SceneTest& t, Spy&) { t.world.newEmptyScene(1, "next"); }}),
    [](const auto& info) { return std::string(info.param.name); });

// The 0.1 spent before the load counts towards the delay, so one more 0.1 frame after it makes the
// call due.
TEST_F(SceneTest, PersistentObjectsCallsSurviveASceneLoad) {
  Spy& a = spyObject("keeper");
  world.dontDestroyOnLoad(a.gameObject());
  a.Invoke("Ping", 0.2);
  frames(1, 0.1);
  world.newEmptyScene(1, "next");
  frames(1, 0.1);
  EXPECT_EQ(a.count("Ping"), 1);
}

}  // namespace
}  // namespace core_test
