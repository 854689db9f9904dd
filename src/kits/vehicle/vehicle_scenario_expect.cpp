// The vehicle package's expectation for scripted play:
//   expect speed KMH [TOLERANCE]   the player's truck moves at KMH km/h along its heading
//                                  (negative: backwards), within TOLERANCE (default 1)
#include <charconv>
#include <cmath>
#include <string>

#include <fmt/format.h>

#include "engine/script/scenario_extensions.h"
#include "kits/vehicle/truck_controller.h"
#include "kits/vehicle/vehicle_settings.h"

namespace kits {
namespace {

constexpr double kKmhPerMs = 3.6;

// from_chars stops at the first character it cannot read, so the end check refuses text with a
// tail: "12abc" reads 12 but leaves p short of the end. Empty text fails too.
bool parseNumber(const std::string& text, double& out) {
  auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && p == text.data() + text.size();
}

std::string checkSpeed(const engine::ScenarioWords& w) {
  double v = 0;
  // w[0] is the expectation's own name. The second parse overwrites v, so the sign test applies to
  // the tolerance alone and the speed may be negative.
  bool ok = (w.size() == 2 || w.size() == 3) && parseNumber(w[1], v) &&
            (w.size() == 2 || (parseNumber(w[2], v) && v >= 0));
  return ok ? "" : "expected speed KMH [TOLERANCE]";
}

engine::ExpectOutcome evaluateSpeed(const engine::ScenarioProbe& probe,
                                    const engine::ScenarioWords& w) {
  double wanted = 0, tolerance = 1;
  // The parse results are not looked at here, so the words must already have passed checkSpeed;
  // w[1] has to exist.
  parseNumber(w[1], wanted);
  if (w.size() == 3) parseNumber(w[2], tolerance);
  engine::ExpectOutcome out;
  out.expected = fmt::format("the player's truck at {} km/h (within {})", wanted, tolerance);
  const TruckController* truck = vehicleSettings(probe.world()).activePlayer.get();
  if (!truck) {
    out.got = "no player truck";
    return out;
  }
  double kmh = truck->speed() * kKmhPerMs;
  out.got = fmt::format("{:.1f} km/h", kmh);
  // The bound is inclusive: wanted -10 with tolerance 1 accepts -11 to -9.
  out.ok = std::fabs(kmh - wanted) <= tolerance;
  return out;
}

}  // namespace
}  // namespace kits

RIGWAY_SCENARIO_EXPECTATION("speed", kits::checkSpeed, kits::evaluateSpeed)
