// Whole frames of the first simulation level with the truck under full throttle: the headless
// frame (null renderer) and the frame in a 1280 x 720 window drawn by this machine's OpenGL
// (Mesa's llvmpipe where there is no GPU; scripts/bench-process gives it a private Xvfb).
// Each frame is timed on its own, so the median and the 99th percentile come out as counters
// beside the mean; vsync is off, so the figures are the frame's cost, not the screen's rate.
// The same frames also time their physics steps (physics_step_ms, the mean of one step), so the
// frame can be set against the physics step of the same level in the same run.
#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/core/system.h"
#include "engine/input/input.h"
#include "engine/platform/window.h"
#include "engine/render/gl_renderer.h"
#include "engine/store/store.h"
#include "game/game_runtime.h"
#include "kits/vehicle/truck_controller.h"
#include "kits/vehicle/vehicle_settings.h"

namespace {

constexpr int kFrames = 300;  // five seconds of driving, short of the finish line
constexpr int kSettle = 30;
constexpr double kDt = 1.0 / 60;

// Added after every engine system, so its marks fall just before the first physics step of a
// frame (after the other systems' input) and just after each step (physics is the one system
// that steps). Only Start calls, rare in a running level, sit between the first two marks.
class PhysicsStopwatch : public engine::System {
 public:
  void onInput(engine::World&) override { mark_ = Clock::now(); }
  void onFixedStep(engine::World&, double) override {
    auto now = Clock::now();
    if (counting) {
      seconds += std::chrono::duration<double>(now - mark_).count();
      ++steps;
    }
    mark_ = now;
  }
  bool counting = false;
  double seconds = 0;
  int steps = 0;

 private:
  using Clock = std::chrono::steady_clock;
  Clock::time_point mark_;
};

std::unique_ptr<game::GameRuntime> makeRuntime() {
  game::RuntimeOptions options;
  options.memoryStore = true;
  options.logToStderr = false;
  return std::make_unique<game::GameRuntime>(options);
}

// As the menu leaves it for mode 1, level 1, the first truck; then the truck drives off.
bool startLevel(game::GameRuntime& runtime, std::string& error) {
  if (!runtime.init(error)) return false;
  runtime.store().setString("GameMode", "Mode1");
  runtime.store().setInt("selectedlevelmode1", 0);
  runtime.store().setInt("CurrentCar", 0);
  if (!runtime.launch(2)) {
    error = "the level scene did not load";
    return false;
  }
  for (int i = 0; i < kSettle; ++i)
    runtime.frame(kDt);
  kits::TruckController* truck = kits::vehicleSettings(runtime.world()).currentPlayer();
  if (!truck) {
    error = "no player truck in the level";
    return false;
  }
  truck->setInput(1, 0, 0, false);
  return true;
}

template <class Frame>
void timeFrames(benchmark::State& state, engine::World& world, Frame&& frame) {
  auto& stopwatch = world.addService(std::make_unique<PhysicsStopwatch>());
  stopwatch.counting = true;
  std::vector<double> ms;
  ms.reserve(kFrames);
  for (auto _ : state) {
    auto t0 = std::chrono::steady_clock::now();
    frame();
    std::chrono::duration<double> d = std::chrono::steady_clock::now() - t0;
    state.SetIterationTime(d.count());
    ms.push_back(d.count() * 1000);
  }
  std::sort(ms.begin(), ms.end());
  auto at = [&](double q) { return ms[static_cast<std::size_t>(q * (ms.size() - 1))]; };
  state.counters["median_ms"] = at(0.5);
  state.counters["p99_ms"] = at(0.99);
  state.counters["fps_at_median"] = 1000.0 / std::max(at(0.5), 1e-6);
  if (stopwatch.steps > 0) {
    double stepMs = stopwatch.seconds * 1000 / stopwatch.steps;
    state.counters["physics_step_ms"] = stepMs;
    state.counters["frame_per_step"] = at(0.5) / stepMs;
  }
}

void BM_LevelFrameHeadless(benchmark::State& state) {
  auto runtime = makeRuntime();
  std::string error;
  if (!startLevel(*runtime, error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  timeFrames(state, runtime->world(), [&] { runtime->frame(kDt); });
}
BENCHMARK(BM_LevelFrameHeadless)
    ->Iterations(kFrames)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The window goes last: the runtime (and the renderer it owns) must go while the context lives.
void BM_LevelFrameWindowed(benchmark::State& state) {
  std::string error;
  engine::WindowOptions options;
  options.vsync = false;
  auto window = engine::Window::open(options, error);
  if (!window) {
    state.SkipWithError(("no window: " + error).c_str());
    return;
  }
  auto runtime = makeRuntime();
  auto renderer = engine::GlRenderer::create(runtime->log(), error);
  if (!renderer) {
    state.SkipWithError(("no GL renderer: " + error).c_str());
    return;
  }
  engine::GlRenderer* gl = renderer.get();
  engine::Vec2 drawable = window->drawableSize();
  gl->setDrawableSize(static_cast<int>(drawable.x), static_cast<int>(drawable.y));
  runtime->setRenderer(std::move(renderer));
  if (!startLevel(*runtime, error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  runtime->input().setScreenSize(window->size());
  timeFrames(state, runtime->world(), [&] {
    runtime->frame(kDt);
    window->swap();
  });
  state.counters["width"] = drawable.x;
  state.counters["height"] = drawable.y;
  runtime.reset();
}
BENCHMARK(BM_LevelFrameWindowed)
    ->Iterations(kFrames)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
