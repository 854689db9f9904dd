// The physics benchmark scene, as plain numbers, so that the engine's run and the bare Bullet
// run build exactly the same thing: a 2000 x 1 x 2000 ground, BOXES static 2 x 2 x 2 boxes on a
// grid 8 m apart, and TRUCKS trucks of 1800 kg on four ray-cast wheels that drive forward down
// the lanes between the box columns, ten abreast, in rows 12 m apart.
// Depends on nothing but the standard library.
#pragma once

#include <charconv>
#include <cmath>
#include <cstdio>
#include <string_view>
#include <vector>

namespace bench_scene {

struct Point {
  float x, y, z;
};

inline constexpr float kStep = 0.02f;
// Untimed steps first: the first one builds the Bullet world, the next let the trucks settle.
inline constexpr int kWarmUpSteps = 10;

inline constexpr Point kGroundSize{2000, 1, 2000};
inline constexpr Point kGroundCentre{0, -0.5f, 0};
inline constexpr Point kBoxSize{2, 2, 2};
inline constexpr float kBoxY = 1;
inline constexpr float kSpacing = 8;
inline constexpr float kFieldStartZ = 20;

inline constexpr float kTruckMass = 1800;
inline constexpr Point kCentreOfMass{0, 0.6f, 0};
// The truck's one collider, a box on a child object of the body.
inline constexpr Point kCabOffset{0, 1.3f, 0};
inline constexpr Point kCabSize{2.2f, 1.4f, 5.2f};
inline constexpr float kTruckStartY = 0.3f;
inline constexpr int kLanes = 10;
inline constexpr float kRowGap = 12;
// Wheel centres in the truck's frame; the first two steer, the last two drive.
inline constexpr Point kWheels[4] = {
    {-1.0f, 0.5f, 1.6f}, {1.0f, 0.5f, 1.6f}, {-1.0f, 0.5f, -1.6f}, {1.0f, 0.5f, -1.6f}};
inline constexpr float kWheelRadius = 0.5f;
inline constexpr float kSuspensionRest = 0.4f;
inline constexpr float kAngularDrag = 0.05f;  // the engine's default, per second

inline int columns(int boxes) {
  int c = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(boxes))));
  return c < 1 ? 1 : c;
}

inline std::vector<Point> boxCentres(int boxes) {
  std::vector<Point> out;
  out.reserve(static_cast<std::size_t>(boxes));
  int cols = columns(boxes);
  float left = -(cols - 1) * kSpacing / 2;
  for (int i = 0; i < boxes; ++i) {
    int row = i / cols;  // whole rows and columns of the grid
    out.push_back({left + (i % cols) * kSpacing, kBoxY, kFieldStartZ + row * kSpacing});
  }
  return out;
}

// Each truck sits in a lane halfway between two box columns, facing +z; the lanes are the
// middle ones of the field.
inline std::vector<Point> truckStarts(int trucks, int boxes) {
  std::vector<Point> out;
  out.reserve(static_cast<std::size_t>(trucks));
  int cols = columns(boxes);
  int middle = cols / 2 - kLanes / 2;  // whole columns from the left edge to the first lane
  float firstLane = -(cols - 1) * kSpacing / 2 + kSpacing / 2 + middle * kSpacing;
  for (int i = 0; i < trucks; ++i) {
    int row = i / kLanes;
    out.push_back({firstLane + (i % kLanes) * kSpacing, kTruckStartY, -10 - row * kRowGap});
  }
  return out;
}

struct Args {
  int boxes = 0, trucks = 0, steps = 0;
};

inline bool parseCount(std::string_view text, int& out, int least) {
  auto [end, err] = std::from_chars(text.data(), text.data() + text.size(), out);
  return err == std::errc() && end == text.data() + text.size() && out >= least;
}

// BOXES TRUCKS STEPS; on a bad line says what is wrong and returns false.
inline bool parseArgs(int argc, char** argv, Args& args) {
  if (argc == 4 && parseCount(argv[1], args.boxes, 0) && parseCount(argv[2], args.trucks, 0) &&
      parseCount(argv[3], args.steps, 1))
    return true;
  std::fprintf(stderr,
               "usage: %s BOXES TRUCKS STEPS  (whole numbers: boxes and trucks 0 or more, "
               "steps 1 or more)\n",
               argc > 0 ? argv[0] : "physics_scene");
  return false;
}

// The last line is the figure the comparison scripts read.
inline void report(const char* who, const Args& a, double seconds, double travelled) {
  double perStep = seconds * 1e6 / a.steps;
  std::printf("%s boxes=%d trucks=%d steps=%d total_ms=%.2f mean_travel_m=%.1f\n", who, a.boxes,
              a.trucks, a.steps, seconds * 1e3, travelled);
  std::printf("per_step_us=%.2f\n", perStep);
}

}  // namespace bench_scene
