// The steps of one frame in their order, seen from a system hooked into the frame and a spy:
// input, Start, fixed steps, Update, timed calls, tasks, late update, render, then the end of
// the frame with its destroys and scene change.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/spy_fixture.h"

namespace core_test {
namespace {

// Writes a line to the shared journal from each frame hook, so that system steps and spy callbacks
// can be compared as one sequence. The tests hand a recorder to the world, step frames of a chosen
// length and read the journal back as a line. For fixed steps it also keeps a count, which the
// parameterized cases check without reading the journal.
class Recorder : public engine::System {
 public:
  explicit Recorder(Journal& journal) : journal_(journal) {}
  void onInput(engine::World&) override { journal_.push_back("sys.input"); }
  void onFixedStep(engine::World&, double dt) override {
    // The step length does not follow the frame: a longer frame gets more steps, not bigger ones.
    EXPECT_DOUBLE_EQ(dt, engine::World::kFixedStep);
    journal_.push_back("sys.fixed");
    ++fixedSteps;
  }
  void onLateUpdate(engine::World&) override { journal_.push_back("sys.late"); }
  void onRender(engine::World&) override { journal_.push_back("sys.render"); }
  void onSceneChanged(engine::World&) override { journal_.push_back("sys.scene"); }
  int fixedSteps = 0;

 private:
  // Held by reference, so the journal has to outlive the recorder.
  Journal& journal_;
};

engine::Task afterATenth(Spy& s) {
  co_await engine::Seconds(0.1);
  s.note("task");
}

TEST_F(SceneTest, OneFrameRunsItsStepsInOrder) {
  auto& recorder = world.addService(std::make_unique<Recorder>(journal));
  EXPECT_EQ(world.service<Recorder>(), &recorder);
  Spy& a = spyObject("a");
  Spy& doomed = spyObject("doomed");
  // The call and the task both wait 0.1 s, so both come due inside the single 0.125 s frame.
  a.Invoke("Ping", 0.1);
  a.startTask(afterATenth(a));
  // Marked before the frame begins, yet it still gets Start and Update; its OnDisable and
  // OnDestroy follow render.
  world.destroy(doomed);
  // Drops the Awake and OnEnable entries made during set-up, so the expected line starts at the
  // frame mark.
  take();
  // At fifty fixed steps a second, 0.125 s holds 6.25 steps, hence six sys.fixed entries.
  frames(1, 0.125);
  EXPECT_EQ(takeLine(),
            "| sys.input a.Start doomed.Start sys.fixed sys.fixed sys.fixed sys.fixed sys.fixed "
            "sys.fixed a.Update doomed.Update a.Ping a.task sys.late sys.render "
            "doomed.OnDisable doomed.OnDestroy");
}

TEST_F(SceneTest, SystemsHearOfSceneChangesAfterTheNewSceneWakes) {
  world.addService(std::make_unique<Recorder>(journal));
  auto next = std::make_unique<engine::Scene>(world, 1, "next");
  // The scene is not installed yet, so this spy wakes during installScene and not here.
  spy(next->createRoot("n"), "n");
  world.installScene(std::move(next));
  EXPECT_EQ(takeLine(), "n.Awake n.OnEnable sys.scene");
}

TEST_F(SceneTest, AServiceAddedAgainTakesTheFirstOnesPlaceInTheFrame) {
  // A separate journal for the first recorder, so a call that still reached it would show up on
  // its own.
  Journal replaced;
  world.addService(std::make_unique<Recorder>(replaced));
  auto& second = world.addService(std::make_unique<Recorder>(journal));
  EXPECT_EQ(world.service<Recorder>(), &second);
  take();
  // A frame exactly one fixed step long gives a single sys.fixed.
  frames(1, engine::World::kFixedStep);
  EXPECT_TRUE(replaced.empty());
  EXPECT_EQ(takeLine(), "| sys.input sys.fixed sys.late sys.render");
}

struct FixedCase {
  const char* name;
  double dt;
  float scale;
  int frames;
  // The total over the whole run, not per frame.
  int steps;
};

// GoogleTest finds this overload by argument type and prints the case by name when it fails.
void PrintTo(const FixedCase& c, std::ostream* out) {
  *out << c.name;
}

class FixedSteps : public SceneTest, public ::testing::WithParamInterface<FixedCase> {};

TEST_P(FixedSteps, FollowScaledTimeWithACap) {
  auto& recorder = world.addService(std::make_unique<Recorder>(journal));
  world.setTimeScale(GetParam().scale);
  frames(GetParam().frames, GetParam().dt);
  EXPECT_EQ(recorder.fixedSteps, GetParam().steps);
}

// A frame of 0.05 s holds 2.5 steps, so the first makes two and the second, with the leftover,
// three. At half speed 0.04 s counts as 0.02 s, one step a frame. A frame of 0.3 s would need
// fifteen steps but stops at eight, so two frames make sixteen.
INSTANTIATE_TEST_SUITE_P(Cases, FixedSteps,
                         ::testing::Values(FixedCase{"LeftoverCarriesOver", 0.05, 1, 2, 5},
                                           FixedCase{"SixtyFramesMakeOneSecond", 1.0 / 60, 1, 60,
                                                     50},
                                           FixedCase{"FrozenTimeMakesNone", 0.1, 0, 10, 0},
                                           FixedCase{"HalfSpeedHalvesThem", 0.04, 0.5f, 10, 10},
                                           FixedCase{"EightAtMostPerFrame", 0.3, 1, 2, 16}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace core_test
