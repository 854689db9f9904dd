// Drives a truck along a route as a careful driver would: it steers for a point a little way
// down the line (farther the faster it goes), keeps to the route's speeds and its cruising
// speed, and brakes early enough before a bend to take it without sliding or leaning far. Its
// wishes go to the truck as a player's do, through the same throttle, brake and steering.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "kits/vehicle/drive_controls.h"

namespace engine {
class Transform;
}

namespace kits {

class Route;

// What the autopilot needs to know of the truck it drives.
struct AutopilotTruck {
  float wheelBase = 4;   // metres from the rear axle to the front one
  float rearAxle = -2;   // where the rear axle sits along the truck's forward axis
  float steerLock = 30;  // degrees the front wheels turn at full steer, at this speed
};

class RouteAutopilot {
 public:
  // Sideways pull a careful truck driver accepts in a bend, and how hard he brakes ahead of one.
  static constexpr float kBendAcceleration = 1.6f;  // m/s^2
  static constexpr float kEarlyBraking = 1.2f;      // m/s^2

  // `points` in world space; `speeds[i]` is the speed the road asks for at point i, 0 where it
  // asks for the cruising speed.
  RouteAutopilot(std::vector<engine::Vec3> points, const std::vector<float>& speeds,
                 float cruiseSpeed);
  // Along a level's route, at `cruiseSpeed` where the route asks for no speed of its own (0:
  // at the route's own cruising speed).
  static std::unique_ptr<RouteAutopilot> along(const Route& route, float cruiseSpeed = 0);

  DriveControls drive(const engine::Transform& truck, float speed, const AutopilotTruck& shape,
                      float dt);

  // Metres along the line from its first point, where the truck was last seen.
  float progress() const { return along_; }
  float length() const { return dist_.empty() ? 0.0f : dist_.back(); }
  bool arrived() const { return arrived_; }
  // The speed it means to hold at that distance along the line.
  float plannedSpeed(float along) const;

 private:
  void planSpeeds(const std::vector<float>& speeds, float cruiseSpeed);
  void locate(engine::Vec3 at);
  void nearestOn(std::size_t first, std::size_t last, engine::Vec3 at, float& best);
  engine::Vec3 pointAt(float along) const;
  float steering(const engine::Transform& truck, float speed, const AutopilotTruck& shape);
  void pedals(DriveControls& c, float speed, float dt);

  std::vector<engine::Vec3> points_;
  std::vector<float> dist_;   // distance along the line at each point
  std::vector<float> limit_;  // planned speed at each point
  std::size_t segment_ = 0;
  float along_ = 0;
  float offLine_ = 0;  // how far from the line the truck was last seen
  float integral_ = 0;
  bool located_ = false;
  bool arrived_ = false;
};

}  // namespace kits
