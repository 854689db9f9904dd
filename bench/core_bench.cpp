// What the frame loop costs: a frame of many updating components, one timed call from request
// to run, one task resumption, and a lookup by name in a scene of a few thousand objects.
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "engine/core/world.h"
#include "engine/data/type_builder.h"
#include "engine/log/log.h"

namespace {

class Spinner : public engine::Component {
  RIGWAY_COMPONENT(Spinner)
 public:
  static void describe(engine::TypeBuilder<Spinner>& t) { t.op("Tick", &Spinner::Tick); }
  void Update() override { angle += static_cast<float>(world().deltaTime()) * 90.0f; }
  void Tick() { ++ticks; }
  float angle = 0;
  int ticks = 0;
};

RIGWAY_DEFINE_COMPONENT(Spinner)

engine::Task resumeForever(int& resumes) {
  for (;;) {
    // A zero wait is over at once, so every pass of the scheduler resumes it.
    co_await engine::Seconds(0);
    ++resumes;
  }
}

struct BenchWorld {
  BenchWorld() {
    log.setStderr(false);
    world.newEmptyScene();
  }
  engine::Log log;
  engine::World world{log};
};

void BM_FrameOfUpdatingComponents(benchmark::State& state) {
  const auto count = static_cast<int>(state.range(0));
  BenchWorld b;
  for (int i = 0; i < count; ++i)
    b.world.createObject("spinner").addComponent<Spinner>();
  b.world.step(1.0 / 60);  // Start runs here, not in the measured frames
  for (auto _ : state)
    b.world.step(1.0 / 60);
  state.SetItemsProcessed(state.iterations() * count);
  // Shown as time per component ("9.3ns").
  state.counters["per_component"] = benchmark::Counter(
      count, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameOfUpdatingComponents)->Arg(10000);

void BM_TimedCallScheduleAndRun(benchmark::State& state) {
  BenchWorld b;
  auto& spinner = b.world.createObject("horn").addComponent<Spinner>();
  for (auto _ : state) {
    spinner.Invoke("Tick", 0);
    b.world.timedCalls().runDue(b.world, b.world.time());
  }
  benchmark::DoNotOptimize(spinner.ticks);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TimedCallScheduleAndRun);

void BM_TaskResumption(benchmark::State& state) {
  BenchWorld b;
  auto& spinner = b.world.createObject("crane").addComponent<Spinner>();
  int resumes = 0;
  spinner.startTask(resumeForever(resumes));
  for (auto _ : state)
    b.world.tasks().resumeDue(b.world);
  benchmark::DoNotOptimize(resumes);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TaskResumption);

void BM_FindByName(benchmark::State& state) {
  const auto count = static_cast<int>(state.range(0));
  BenchWorld b;
  // Roots with a few children each, like a level's props; the sought one comes last.
  for (int i = 0; i < count / 10; ++i) {
    auto& root = b.world.createObject("prop" + std::to_string(i));
    for (int j = 0; j < 9; ++j)
      b.world.createObject("part" + std::to_string(j), &root);
  }
  const std::string last = "prop" + std::to_string(count / 10 - 1);
  for (auto _ : state)
    benchmark::DoNotOptimize(b.world.find(last));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FindByName)->Arg(2000);

}  // namespace
