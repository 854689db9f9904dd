// A handling set for the trucks. Forces are given per kilogram of chassis, so a preset drives a
// light pickup and a loaded lorry alike.
#pragma once

#include <string>
#include <vector>

namespace kits {

struct DrivingPreset {
  std::string name;
  float engineAcceleration = 6;  // m/s^2 of drive at full throttle
  float brakeDeceleration = 9;   // m/s^2 at full brake
  float frictionSlip = 1.6f;     // tyre grip: side and drive force per unit of wheel load
  float steeringSpeed = 90;      // degrees per second the front wheels turn
  float maxSteerAngle = 30;      // degrees, at walking pace; less at speed
  float rollInfluence = 0.05f;   // how far side grip tips the chassis (0 not at all, 1 fully)
  float antiRoll = 8;            // anti-roll bar, per kg: pull between the wheels of an axle
  float suspensionStiffness = 30;
  float suspensionCompression = 4;
  float suspensionRelaxation = 5;
  float maxSpeed = 28;  // m/s forward; reverse is a third of it

  bool operator==(const DrivingPreset&) const = default;
};

// Simulation, Arcade, Offroad and Stunt, in that order.
std::vector<DrivingPreset> defaultDrivingPresets();

}  // namespace kits
