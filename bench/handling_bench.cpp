// The trucks' handling, measured on the real trucks of the level scene on flat test ground laid
// beside its levels, under the simulation and the stunt presets: 0 to 60 km/h, the top speed, the
// body roll in a steady 30 m bend at 40 km/h (0.42 g), the turning circle at 20 km/h and the most
// sideways pull the truck holds at full lock as its speed creeps up. One iteration each; the
// figures come out as counters.
//   build/default/bench/rigway_bench --benchmark_filter=Handling
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "engine/core/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/store/store.h"
#include "game/game_runtime.h"
#include "kits/vehicle/truck_controller.h"
#include "kits/vehicle/vehicle_settings.h"

namespace {

constexpr double kDt = 1.0 / 60;
constexpr float kKmh = 3.6f;
constexpr float kG = 9.81f;
// Beside the level scene's levels, clear of the one switched on: a straight strip of road 2.6 km
// long for the straight-line figures and a square pad for the bends. Both are laid in tiles
// about as big as a level's road pieces: one box kilometres across makes the suspension rays
// that hit it imprecise enough to cost the truck a second on 0 to 60.
constexpr float kStripX = -600, kStripStart = -1300, kTile = 40;
const engine::Vec3 kStripAt{kStripX, 0.3f, kStripStart + 10};
const engine::Vec3 kPadAt{-900, 0.3f, -90};

void layTile(engine::World& world, engine::Vec3 centre, engine::Vec3 size) {
  auto& tile = world.createObject("TestTile");
  tile.transform().setPosition(centre);
  tile.addComponent<engine::BoxCollider>().size = size;
}

void layTestGround(engine::World& world) {
  for (int i = 0; i < 65; ++i)
    layTile(world, {kStripX, -0.5f, kStripStart + kTile * (static_cast<float>(i) + 0.5f)},
            {12, 1, kTile + 0.5f});
  for (int i = -2; i <= 2; ++i)
    for (int j = -2; j <= 2; ++j)
      layTile(world,
              {kPadAt.x + kTile * static_cast<float>(i), -0.5f, kTile * static_cast<float>(j)},
              {kTile + 0.5f, 1, kTile + 0.5f});
}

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
    layTestGround(runtime->world());
    return true;
  }
  void place(engine::Vec3 at) {
    truck->transform().setPositionAndRotation(at, engine::Quat{});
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
    h.place(kStripAt);
    h.truck->setInput(1, 0, 0, false);
    double t = 0, to60 = -1;
    float top = 0;
    for (; t < 100; t += kDt) {
      h.frames(1);
      top = std::max(top, h.truck->speed());
      if (to60 < 0 && h.truck->speed() * kKmh >= 60) to60 = t + kDt;
    }
    state.counters["zero_to_60_s"] = to60;
    state.counters["top_speed_kmh"] = top * kKmh;

    // A steady bend at 40 km/h, the wheel held at 80 %: how far the body leans, and at what
    // sideways pull.
    h.place(kPadAt);
    float roll = 0, pull = 0;
    const float v40 = 40 / kKmh;
    for (int i = 0; i < 60 * 12; ++i) {
      h.hold(v40, i < 60 * 4 ? 0.0f : 0.8f);
      h.frames(1);
      if (i > 60 * 10) {
        roll = std::max(roll, std::fabs(h.rollDegrees()));
        pull = std::max(pull, std::fabs(h.truck->speed() * h.yawRate()) / kG);
      }
    }
    state.counters["bend_40kmh_roll_deg"] = roll;
    state.counters["bend_40kmh_pull_g"] = pull;

    // Full lock at 20 km/h: the turning circle.
    h.place(kPadAt);
    float radius = 0;
    for (int i = 0; i < 60 * 12; ++i) {
      h.hold(20 / kKmh, i < 60 * 4 ? 0.0f : 1.0f);
      h.frames(1);
      if (i > 60 * 9)
        radius = std::fabs(h.truck->speed() / std::max(1e-3f, std::fabs(h.yawRate())));
    }
    state.counters["circle_20kmh_radius_m"] = radius;

    // Full lock with the speed creeping up: the most sideways pull before the tyres let go.
    h.place(kPadAt);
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
