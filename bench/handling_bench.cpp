// The trucks' handling, measured on the real trucks of the level scene on a long flat stretch of
// its ground, under the simulation and the stunt presets: 0 to 60 km/h, the top speed, the body
// roll in a steady 30 m bend at 40 km/h (0.42 g), the turning circle at 20 km/h and the most
// sideways pull the truck holds at full lock as its speed creeps up. One iteration each; the
// figures come out as counters.
//   build/default/bench/rigway_bench --benchmark_filter=Handling
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "engine/core/game_object.h"
#include "engine/physics/rigidbody.h"
#include "engine/store/store.h"
#include "game/game_runtime.h"
#include "kits/vehicle/truck_controller.h"
#include "kits/vehicle/vehicle_settings.h"

namespace {

constexpr double kDt = 1.0 / 60;
constexpr float kKmh = 3.6f;
constexpr float kG = 9.81f;
// Far out on the level scene's ground, clear of every level, with kilometres ahead.
const engine::Vec3 kTestGround{-1300, -1.7f, -1400};

struct Handling {
  std::unique_ptr<game::GameRuntime> runtime;
  kits::TruckController* truck = nullptr;

  bool start(int car, int behaviour) {
    game::RuntimeOptions options;
    options.memoryStore = true;
    options.logToStderr = false;
    runtime = std::make_unique<game::GameRuntime>(options);
    std::string error;
    if (!runtime->init(error)) return false;
    runtime->store().setString("GameMode", "Mode1");
    runtime->store().setInt("selectedlevelmode1", 0);
    runtime->store().setInt("CurrentCar", car);
    if (!runtime->launch(2)) return false;
    kits::vehicleSettings(runtime->world()).behaviourIndex = behaviour;
    frames(2);
    truck = kits::vehicleSettings(runtime->world()).currentPlayer();
    if (!truck) return false;
    place();
    return true;
  }
  void place() {
    truck->transform().setPositionAndRotation(kTestGround, engine::Quat{});
    body().setVelocity({});
    body().setAngularVelocity({});
    truck->setInput(0, 0, 1, false);
    frames(90);
  }
  engine::Rigidbody& body() { return *truck->gameObject().getComponent<engine::Rigidbody>(); }
  void frames(int n) {
    for (int i = 0; i < n; ++i)
      runtime->frame(kDt);
  }
  float yawRate() { return body().angularVelocity().y; }
  // How far the body leans sideways: its right axis against the horizontal.
  float rollDegrees() {
    return std::asin(std::clamp(truck->transform().right().y, -1.0f, 1.0f)) * engine::kRadToDeg;
  }
  // Throttle and brake that hold `target` m/s.
  void hold(float target, float steer) {
    float e = target - truck->speed();
    truck->setInput(std::clamp(0.2f + 0.5f * e, 0.0f, 1.0f), steer, e < -1 ? 0.3f : 0.0f, false);
  }
};

void report(benchmark::State& state, int car, int behaviour) {
  Handling h;
  for (auto _ : state) {
    if (!h.start(car, behaviour)) {
      state.SkipWithError("the level scene or its truck did not load");
      return;
    }
    // 0 to 60 km/h and the top speed, flat out in a straight line.
    h.truck->setInput(1, 0, 0, false);
    double t = 0, to60 = -1;
    float top = 0;
    for (; t < 90; t += kDt) {
      h.frames(1);
      top = std::max(top, h.truck->speed());
      if (to60 < 0 && h.truck->speed() * kKmh >= 60) to60 = t + kDt;
    }
    state.counters["zero_to_60_s"] = to60;
    state.counters["top_speed_kmh"] = top * kKmh;

    // A steady 30 m bend at 40 km/h, steered to hold its line.
    h.place();
    float roll = 0, steer = 0;
    const float v40 = 40 / kKmh, radius30 = 30;
    for (int i = 0; i < 60 * 16; ++i) {
      if (i > 60 * 6)
        steer = std::clamp(steer + 0.02f * (v40 / radius30 - h.yawRate()), -1.0f, 1.0f);
      h.hold(v40, steer);
      h.frames(1);
      if (i > 60 * 13) roll = std::max(roll, std::fabs(h.rollDegrees()));
    }
    state.counters["bend_30m_40kmh_roll_deg"] = roll;
    state.counters["bend_30m_40kmh_pull_g"] = v40 * v40 / radius30 / kG;

    // Full lock at 20 km/h: the turning circle.
    h.place();
    float radius = 0;
    for (int i = 0; i < 60 * 12; ++i) {
      h.hold(20 / kKmh, i < 60 * 4 ? 0.0f : 1.0f);
      h.frames(1);
      if (i > 60 * 9)
        radius = std::fabs(h.truck->speed() / std::max(1e-3f, std::fabs(h.yawRate())));
    }
    state.counters["circle_20kmh_radius_m"] = radius;

    // Full lock with the speed creeping up: the most sideways pull before the tyres let go.
    h.place();
    float best = 0, target = 5;
    bool tipped = false;
    for (int i = 0; i < 60 * 40 && !tipped; ++i) {
      if (i > 60 * 3) target += 0.4f / 60;
      h.hold(target, i < 60 * 3 ? 0.0f : 1.0f);
      h.frames(1);
      best = std::max(best, std::fabs(h.truck->speed() * h.yawRate()) / kG);
      tipped = h.truck->transform().up().y < 0.6f;
    }
    state.counters["grip_peak_g"] = best;
    state.counters["tipped_over"] = tipped ? 1 : 0;
  }
}

void BM_HandlingTruck0Simulation(benchmark::State& s) {
  report(s, 0, 0);
}
void BM_HandlingTruck1Simulation(benchmark::State& s) {
  report(s, 1, 0);
}
void BM_HandlingTruck0Stunt(benchmark::State& s) {
  report(s, 0, 3);
}
void BM_HandlingTruck1Stunt(benchmark::State& s) {
  report(s, 1, 3);
}
BENCHMARK(BM_HandlingTruck0Simulation)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_HandlingTruck1Simulation)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_HandlingTruck0Stunt)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_HandlingTruck1Stunt)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
