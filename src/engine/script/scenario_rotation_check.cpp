// `expect rotation REF X Y Z [TOLERANCE]`: an object's local Euler angles in degrees, each axis
// compared modulo 360 (so -4 and 356 are the same turn), within TOLERANCE degrees (default 0.5).
#include <cmath>
#include <string>

#include <fmt/format.h>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/script/scenario_extensions.h"
#include "engine/script/scenario_refs.h"
#include "engine/script/scenario_syntax.h"

namespace engine {
namespace {

constexpr double kDefaultTolerance = 0.5;

std::string checkRotation(const ScenarioWords& w) {
  if (w.size() != 5 && w.size() != 6) return "expected rotation REF X Y Z [TOLERANCE]";
  if (!ScenarioSyntax::reference(w[1])) return "'" + w[1] + "' is not a reference";
  double d = 0;
  for (std::size_t i = 2; i < w.size(); ++i)
    if (!ScenarioSyntax::number(w[i], d)) return "'" + w[i] + "' is not a number";
  return {};
}

// The smallest distance between two angles, in degrees.
double angleApart(double a, double b) {
  double d = std::fmod(std::fabs(a - b), 360.0);
  return std::min(d, 360.0 - d);
}

// An angle as a FAIL line shows it: in [0, 360), with no "-0.00" or "360.00" for a hair's width.
double shown(double a) {
  a = std::fmod(a, 360.0);
  if (a < 0) a += 360.0;
  return (a < 0.005 || a > 359.995) ? 0.0 : a;
}

ExpectOutcome rotation(const ScenarioProbe& probe, const ScenarioWords& w) {
  double want[3] = {0, 0, 0};
  for (int i = 0; i < 3; ++i)
    ScenarioSyntax::number(w[static_cast<std::size_t>(i) + 2], want[i]);
  double tolerance = kDefaultTolerance;
  if (w.size() == 6) ScenarioSyntax::number(w[5], tolerance);
  ExpectOutcome out{false, fmt::format("rotation of {} ({}, {}, {})", w[1], w[2], w[3], w[4]), ""};
  ResolvedRef ref;
  std::string error;
  if (!probe.refs.resolve(w[1], ref, error)) {
    out.got = error;
    return out;
  }
  GameObject* object = ref.object      ? ref.object
                       : ref.component ? &ref.component->gameObject()
                                       : nullptr;
  if (!object) {
    out.got = w[1] + " is not an object";
    return out;
  }
  Vec3 have = object->transform().localEulerAngles();
  out.got = fmt::format("({:.2f}, {:.2f}, {:.2f})", shown(have.x), shown(have.y), shown(have.z));
  out.ok = angleApart(have.x, want[0]) <= tolerance && angleApart(have.y, want[1]) <= tolerance &&
           angleApart(have.z, want[2]) <= tolerance;
  return out;
}

}  // namespace
}  // namespace engine

RIGWAY_SCENARIO_EXPECTATION("rotation", engine::checkRotation, engine::rotation)
