// Small vector and rotation types for placements: a left-handed, Y-up world where +Z is forward
// and +X is right, so a positive turn about Y turns right. No external math library is needed.
#pragma once

#include <cmath>

namespace engine {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kDegToRad = kPi / 180.0f;
constexpr float kRadToDeg = 180.0f / kPi;

struct Vec2 {
  float x = 0, y = 0;
  Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  Vec2 operator*(float s) const { return {x * s, y * s}; }
  bool operator==(const Vec2&) const = default;
  float length() const { return std::sqrt(x * x + y * y); }
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  Vec3 operator-() const { return {-x, -y, -z}; }
  Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
  Vec3& operator+=(Vec3 o) { return *this = *this + o; }
  Vec3& operator-=(Vec3 o) { return *this = *this - o; }
  bool operator==(const Vec3&) const = default;
  float dot(Vec3 o) const { return x * o.x + y * o.y + z * o.z; }
  Vec3 cross(Vec3 o) const { return {y * o.z - z * o.y, z * o.x - x * o.z, x * o.y - y * o.x}; }
  Vec3 scaled(Vec3 o) const { return {x * o.x, y * o.y, z * o.z}; }
  float length() const { return std::sqrt(dot(*this)); }
  Vec3 normalized() const {
    float l = length();
    return l > 1e-12f ? *this / l : Vec3{};
  }
  static Vec3 up() { return {0, 1, 0}; }
  static Vec3 forward() { return {0, 0, 1}; }
  static Vec3 right() { return {1, 0, 0}; }
};

inline float distance(Vec3 a, Vec3 b) {
  return (a - b).length();
}

struct Quat {
  float x = 0, y = 0, z = 0, w = 1;

  bool operator==(const Quat&) const = default;

  static Quat identity() { return {}; }
  static Quat axisAngle(Vec3 axis, float degrees) {
    Vec3 a = axis.normalized();
    float h = degrees * kDegToRad * 0.5f;
    float s = std::sin(h);
    return {a.x * s, a.y * s, a.z * s, std::cos(h)};
  }
  // Euler angles in degrees, applied Z first, then X, then Y (roll, pitch, yaw).
  static Quat euler(Vec3 deg) {
    return axisAngle({0, 1, 0}, deg.y) * axisAngle({1, 0, 0}, deg.x) * axisAngle({0, 0, 1}, deg.z);
  }
  // The rotation whose forward axis points along `forward` and whose up axis is as close to `up`
  // as the forward axis allows.
  static Quat lookRotation(Vec3 forward, Vec3 up = Vec3::up());

  Quat operator*(const Quat& q) const {
    return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y - x * q.z + y * q.w + z * q.x,
            w * q.z + x * q.y - y * q.x + z * q.w, w * q.w - x * q.x - y * q.y - z * q.z};
  }
  Vec3 operator*(Vec3 v) const {
    Vec3 u{x, y, z};
    Vec3 t = u.cross(v) * 2.0f;
    return v + t * w + u.cross(t);
  }
  Quat conjugate() const { return {-x, -y, -z, w}; }
  Quat inverse() const { return normalized().conjugate(); }
  Quat normalized() const {
    float l = std::sqrt(x * x + y * y + z * z + w * w);
    return l > 1e-12f ? Quat{x / l, y / l, z / l, w / l} : Quat{};
  }
  float dot(const Quat& q) const { return x * q.x + y * q.y + z * q.z + w * q.w; }
  // Euler angles in degrees, each in [0, 360), matching euler().
  Vec3 eulerAngles() const;
};

// The angle in degrees between two rotations.
inline float angleBetween(const Quat& a, const Quat& b) {
  float d = std::fabs(a.normalized().dot(b.normalized()));
  if (d > 1.0f) d = 1.0f;
  return 2.0f * std::acos(d) * kRadToDeg;
}

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  bool operator==(const Color&) const = default;
};

}  // namespace engine
