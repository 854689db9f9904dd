/*
 * Converts rotations: lookRotation builds a quaternion from two directions, and eulerAngles reads
 * one back as degrees. Both treat a vertical forward axis apart, because the usual formula loses a
 * direction there.
 */
#include "engine/core/math.h"

#include <algorithm>

namespace engine {

Quat Quat::lookRotation(Vec3 forward, Vec3 up) {
  Vec3 f = forward.normalized();
  if (f.length() < 1e-6f) return identity();
  Vec3 r = up.cross(f);
  if (r.length() < 1e-6f) {
    // Looking straight up or down: any right axis will do; keep the old world X.
    r = Vec3::right();
  }
  r = r.normalized();
  Vec3 u = f.cross(r);
  // Columns of the rotation matrix are r, u, f.
  float m00 = r.x, m01 = u.x, m02 = f.x;
  float m10 = r.y, m11 = u.y, m12 = f.y;
  float m20 = r.z, m21 = u.z, m22 = f.z;
  float trace = m00 + m11 + m22;
  Quat q;
  // Each branch divides by a component known to be large, which avoids dividing by almost zero.
  // Looking along -Z gives a diagonal of -1, 1, -1, so the m11 branch has s = 4 and yields (0, 1,
  // 0, 0).
  if (trace > 0) {
    float s = std::sqrt(trace + 1.0f) * 2;
    q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
  } else if (m00 > m11 && m00 > m22) {
    float s = std::sqrt(1.0f + m00 - m11 - m22) * 2;
    q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
  } else if (m11 > m22) {
    float s = std::sqrt(1.0f + m11 - m00 - m22) * 2;
    q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
  } else {
    float s = std::sqrt(1.0f + m22 - m00 - m11) * 2;
    q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
  }
  return q.normalized();
}

Vec3 Quat::eulerAngles() const {
  // Inverse of Ry * Rx * Rz.
  Quat q = normalized();
  Vec3 f = q * Vec3::forward();
  Vec3 u = q * Vec3::up();
  Vec3 r = q * Vec3::right();
  // Rounding can push the value just past 1, where asin gives NaN.
  float pitch = std::asin(std::clamp(-f.y, -1.0f, 1.0f));
  float yaw, roll;
  if (std::fabs(f.y) < 0.9999f) {
    yaw = std::atan2(f.x, f.z);
    roll = std::atan2(r.y, u.y);
  } else {
    // Near the poles yaw and roll turn about the same axis, so yaw takes the whole turn.
    yaw = std::atan2(-r.z, r.x);
    roll = 0;
  }
  auto wrap = [](float deg) {
    float d = std::fmod(deg, 360.0f);
    if (d < 0) d += 360.0f;
    // Keeps the result below 360 after rounding: 359.9996 becomes 0.
    if (d >= 359.9995f) d = 0;
    return d;
  };
  return {wrap(pitch * kRadToDeg), wrap(yaw * kRadToDeg), wrap(roll * kRadToDeg)};
}

}  // namespace engine
