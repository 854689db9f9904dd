#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "kits/vehicle/route_autopilot.h"
#include "kits/vehicle/truck_fixture.h"

namespace {

using engine::Vec3;

// A straight run, a right-hand bend of radius `radius` through 90 degrees, and a straight run on
// along +X: the line a level's road gives the autopilot, one point every two metres or so.
std::vector<Vec3> bendLine(float radius, float before = 40, float after = 40) {
  std::vector<Vec3> pts;
  for (float z = 0; z < before; z += 2)
    pts.push_back({0, 0, z});
  for (int i = 0; i <= 18; ++i) {
    float a = static_cast<float>(i) * 5 * engine::kDegToRad;
    pts.push_back({radius - radius * std::cos(a), 0, before + radius * std::sin(a)});
  }
  for (float x = radius + 2; x <= radius + after; x += 2)
    pts.push_back({x, 0, before + radius});
  return pts;
}

// Distance from p to the nearest leg of the line, on the ground.
float offLine(const std::vector<Vec3>& pts, Vec3 p) {
  float best = 1e9f;
  for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
    Vec3 a{pts[i].x, 0, pts[i].z}, ab = Vec3{pts[i + 1].x, 0, pts[i + 1].z} - a;
    Vec3 q{p.x, 0, p.z};
    float t = std::clamp((q - a).dot(ab) / std::max(1e-6f, ab.dot(ab)), 0.0f, 1.0f);
    best = std::min(best, engine::distance(q, a + ab * t));
  }
  return best;
}

class RouteAutopilotDriving : public vehicle_test::TruckFixture {
 protected:
  struct Trip {
    float worstOffLine = 0;
    float fastestInBend = 0;
    double seconds = 0;
  };

  // Drives until the autopilot says it has arrived, or the time is up.
  Trip follow(kits::TruckController& t, const std::vector<Vec3>& pts, double limit,
              float bendFrom = 1e9f, float bendTo = -1e9f) {
    Trip trip;
    for (int i = 0; i < static_cast<int>(limit * 60); ++i) {
      world.step(1.0 / 60);
      trip.seconds += 1.0 / 60;
      Vec3 p = t.transform().position();
      trip.worstOffLine = std::max(trip.worstOffLine, offLine(pts, p));
      if (p.z > bendFrom && p.x < bendTo)
        trip.fastestInBend = std::max(trip.fastestInBend, t.speed());
      if (t.autopilot()->arrived() && std::fabs(t.speed()) < 0.2f) break;
    }
    return trip;
  }
};

TEST_F(RouteAutopilotDriving, KeepsToTheLineThroughABendAndStopsAtItsEnd) {
  auto pts = bendLine(20);
  auto& t = truck();
  run(1);
  t.setAutopilot(std::make_unique<kits::RouteAutopilot>(pts, std::vector<float>{}, 10.0f));
  Trip trip = follow(t, pts, 60, 45, 15);
  EXPECT_TRUE(t.autopilot()->arrived());
  EXPECT_LT(trip.worstOffLine, 1.5f) << "a careful driver keeps to his lane";
  EXPECT_LT(trip.fastestInBend, 7.5f) << "it slowed for a 20 m bend";
  EXPECT_GT(trip.fastestInBend, 3.0f) << "but did not crawl through it";
  EXPECT_LT(engine::distance(t.transform().position(), pts.back()), 4.0f);
  EXPECT_LT(std::fabs(t.speed()), 0.3f);
  EXPECT_GT(t.transform().up().y, 0.97f);
}

// The plan: the cruising speed on the straight, slower in the bend and before it (by the
// braking it needs), the road's own speeds where it names them, a stop at the end.
TEST(RouteAutopilotPlan, SlowsForBendsAndKeepsTheRoadsOwnSpeeds) {
  auto pts = bendLine(15, 100, 60);
  std::vector<float> speeds(pts.size(), 0.0f);
  speeds[2] = 4;  // a ramp near the start
  kits::RouteAutopilot plan(pts, speeds, 9);
  float bendStart = 100, bendMiddle = 100 + 15 * 3.14159f / 4;
  EXPECT_NEAR(plan.plannedSpeed(4), 4, 0.01f);
  EXPECT_NEAR(plan.plannedSpeed(25), 9, 0.01f);
  EXPECT_LT(plan.plannedSpeed(bendMiddle), 5.5f);
  EXPECT_LT(plan.plannedSpeed(bendStart - 5), 8.0f) << "braking starts before the bend";
  EXPECT_GT(plan.plannedSpeed(bendStart - 5), plan.plannedSpeed(bendMiddle));
  EXPECT_EQ(plan.plannedSpeed(plan.length()), 0);
  kits::RouteAutopilot faster(pts, speeds, 12);
  EXPECT_NEAR(faster.plannedSpeed(25), 12, 0.01f) << "a cruising speed of its own";
  EXPECT_NEAR(faster.plannedSpeed(4), 4, 0.01f) << "the road's own speed stays";
}

// Put back elsewhere on the line (as at a checkpoint), it finds its place again and goes on.
TEST_F(RouteAutopilotDriving, FindsItsPlaceAgainAfterTheTruckIsMoved) {
  auto pts = bendLine(25, 40, 80);
  auto& t = truck();
  run(1);
  t.setAutopilot(std::make_unique<kits::RouteAutopilot>(pts, std::vector<float>{}, 8.0f));
  run(3);
  EXPECT_LT(t.autopilot()->progress(), 30.0f);
  t.transform().setPositionAndRotation({60, 0.3f, 65}, engine::Quat::euler({0, 90, 0}));
  t.gameObject().getComponent<engine::Rigidbody>()->setVelocity({});
  run(0.2);
  EXPECT_GT(t.autopilot()->progress(), 90.0f) << "it knows where it is now";
  Trip trip = follow(t, pts, 30);
  EXPECT_TRUE(t.autopilot()->arrived());
  EXPECT_LT(trip.worstOffLine, 1.5f);
}

TEST(RouteAutopilotPlan, ALineOfFewerThanTwoPointsIsAStop) {
  kits::RouteAutopilot none({}, {}, 8);
  kits::RouteAutopilot one({{0, 0, 5}}, {}, 8);
  EXPECT_EQ(none.plannedSpeed(0), 0);
  EXPECT_EQ(one.length(), 0);
}

}  // namespace
