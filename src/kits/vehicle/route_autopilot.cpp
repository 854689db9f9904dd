#include "kits/vehicle/route_autopilot.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/transform.h"
#include "kits/vehicle/route.h"

namespace kits {

namespace {

constexpr float kBendWindow = 4;    // m on each side of a point over which its bend is judged
constexpr float kRelocate = 8;      // m off the line: the truck was moved, look for it anew
constexpr float kSearchAhead = 30;  // m of line searched beyond the last place
constexpr float kArrival = 1.5f;    // m short of the last point counts as there
constexpr float kCrawl = 1.5f;      // m/s: never plan slower than this before the end

float flatAngle(engine::Vec3 a, engine::Vec3 b) {
  float cross = a.x * b.z - a.z * b.x;
  float dot = a.x * b.x + a.z * b.z;
  return std::atan2(cross, dot);
}

}  // namespace

RouteAutopilot::RouteAutopilot(std::vector<engine::Vec3> points, const std::vector<float>& speeds,
                               float cruiseSpeed)
    : points_(std::move(points)) {
  dist_.reserve(points_.size());
  float total = 0;
  for (std::size_t i = 0; i < points_.size(); ++i) {
    if (i > 0) total += engine::distance(points_[i - 1], points_[i]);
    dist_.push_back(total);
  }
  planSpeeds(speeds, cruiseSpeed);
}

std::unique_ptr<RouteAutopilot> RouteAutopilot::along(const Route& route, float cruiseSpeed) {
  std::vector<float> speeds;
  speeds.reserve(route.points.size());
  for (std::size_t i = 0; i < route.points.size(); ++i)
    speeds.push_back(route.speedAt(i));
  return std::make_unique<RouteAutopilot>(route.worldPoints(), std::move(speeds),
                                          cruiseSpeed > 0 ? cruiseSpeed : route.cruiseSpeed);
}

// Every point gets the slowest of what the road asks, what its bend allows and what leaves room
// to brake gently for the next slow stretch; the last point is a stop.
void RouteAutopilot::planSpeeds(const std::vector<float>& speeds, float cruiseSpeed) {
  std::size_t n = points_.size();
  limit_.assign(n, std::max(cruiseSpeed, kCrawl));
  for (std::size_t i = 0; i < n; ++i) {
    if (i < speeds.size() && speeds[i] > 0) limit_[i] = speeds[i];
    float s = dist_[i];
    engine::Vec3 here = pointAt(s);
    float turn =
        std::fabs(flatAngle(here - pointAt(s - kBendWindow), pointAt(s + kBendWindow) - here));
    if (turn > 1e-4f) {
      // The two chords point along the line at a window's half either side: they part by the
      // bend over one window's length.
      float radius = kBendWindow / turn;
      limit_[i] = std::min(limit_[i], std::sqrt(kBendAcceleration * radius));
    }
    limit_[i] = std::max(limit_[i], kCrawl);
  }
  if (n > 0) limit_[n - 1] = 0;
  for (std::size_t i = n; i-- > 1;) {
    float gap = dist_[i] - dist_[i - 1];
    limit_[i - 1] =
        std::min(limit_[i - 1], std::sqrt(limit_[i] * limit_[i] + 2 * kEarlyBraking * gap));
  }
}

float RouteAutopilot::plannedSpeed(float along) const {
  if (points_.size() < 2) return 0;
  along = std::clamp(along, 0.0f, length());
  auto it = std::upper_bound(dist_.begin(), dist_.end(), along);
  std::size_t i =
      std::min<std::size_t>(static_cast<std::size_t>(it - dist_.begin()), dist_.size() - 1);
  if (i == 0) return limit_[0];
  float span = dist_[i] - dist_[i - 1];
  float t = span > 0 ? (along - dist_[i - 1]) / span : 1.0f;
  return limit_[i - 1] + (limit_[i] - limit_[i - 1]) * t;
}

engine::Vec3 RouteAutopilot::pointAt(float along) const {
  if (points_.empty()) return {};
  if (along <= 0 || points_.size() == 1) {
    if (points_.size() == 1 || along >= 0) return points_.front();
    // Before the start: straight back along the first leg.
    engine::Vec3 dir = (points_[1] - points_[0]).normalized();
    return points_[0] + dir * along;
  }
  if (along >= length()) {
    engine::Vec3 dir = (points_.back() - points_[points_.size() - 2]).normalized();
    return points_.back() + dir * (along - length());
  }
  auto it = std::upper_bound(dist_.begin(), dist_.end(), along);
  std::size_t i = static_cast<std::size_t>(it - dist_.begin());
  float span = dist_[i] - dist_[i - 1];
  float t = span > 0 ? (along - dist_[i - 1]) / span : 0.0f;
  return points_[i - 1] + (points_[i] - points_[i - 1]) * t;
}

void RouteAutopilot::nearestOn(std::size_t first, std::size_t last, engine::Vec3 at, float& best) {
  for (std::size_t i = first; i < last && i + 1 < points_.size(); ++i) {
    engine::Vec3 a = points_[i], ab = points_[i + 1] - a;
    float len2 = ab.dot(ab);
    float t = len2 > 0 ? std::clamp((at - a).dot(ab) / len2, 0.0f, 1.0f) : 0.0f;
    float d = engine::distance(at, a + ab * t);
    if (d < best) {
      best = d;
      segment_ = i;
      along_ = dist_[i] + t * std::sqrt(len2);
    }
  }
}

// Near where it was last seen, a little way back and a good way ahead, so a line that passes
// close to itself (a hairpin, a road under a bridge) does not make it jump; anywhere on the line
// once it has been moved (put back at a checkpoint).
void RouteAutopilot::locate(engine::Vec3 at) {
  float best = std::numeric_limits<float>::max();
  if (located_) {
    std::size_t first = segment_ > 0 ? segment_ - 1 : 0;
    std::size_t last = segment_;
    while (last + 1 < points_.size() && dist_[last] < along_ + kSearchAhead)
      ++last;
    nearestOn(first, last + 1, at, best);
  }
  if (!located_ || best > kRelocate) {
    if (located_) integral_ = 0;
    best = std::numeric_limits<float>::max();
    nearestOn(0, points_.size(), at, best);
  }
  offLine_ = best;
  located_ = true;
}

// Pure pursuit from the rear axle: the arc through the axle that meets the line a look-ahead
// further on gives the wheel angle.
float RouteAutopilot::steering(const engine::Transform& truck, float speed,
                               const AutopilotTruck& shape) {
  float lookAhead = std::clamp(2.5f + 0.6f * std::fabs(speed), shape.wheelBase * 1.25f, 14.0f);
  engine::Vec3 rear = truck.position() + truck.forward() * shape.rearAxle;
  engine::Vec3 aim = pointAt(along_ + lookAhead + shape.rearAxle);
  engine::Vec3 local = truck.rotation().inverse() * (aim - rear);
  float reach2 = std::max(1.0f, local.x * local.x + local.z * local.z);
  float curvature = 2 * local.x / reach2;
  float wheel = std::atan(shape.wheelBase * curvature) * engine::kRadToDeg;
  if (local.z < 0) wheel = local.x >= 0 ? 90.0f : -90.0f;  // the line is behind: full lock
  return std::clamp(wheel / std::max(1.0f, shape.steerLock), -1.0f, 1.0f);
}

void RouteAutopilot::pedals(DriveControls& c, float speed, float dt) {
  // A little ahead, for the time a foot takes to move; but never past where it means to stop.
  float ahead = std::min(along_ + 2 + 0.4f * speed, length() - kArrival);
  float wanted = std::min(plannedSpeed(along_), plannedSpeed(ahead));
  float error = wanted - speed;
  integral_ = std::clamp(integral_ + error * dt, -2.0f, 4.0f);
  float push = 0.12f + 0.35f * error + 0.12f * integral_;
  if (error < -0.6f) {
    c.brake = std::clamp(-0.25f * error, 0.05f, 1.0f);
    integral_ = std::min(integral_, 0.0f);
  } else if (push > 0) {
    c.throttle = std::min(1.0f, push);
  }
}

DriveControls RouteAutopilot::drive(const engine::Transform& truck, float speed,
                                    const AutopilotTruck& shape, float dt) {
  DriveControls c;
  if (points_.size() < 2) {
    arrived_ = true;
    c.brake = 1;
    return c;
  }
  locate(truck.position());
  if (along_ >= length() - kArrival) arrived_ = true;
  if (arrived_) {
    c.brake = 1;
    return c;
  }
  c.steer = steering(truck, speed, shape);
  pedals(c, speed, dt);
  return c;
}

}  // namespace kits
