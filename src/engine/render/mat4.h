// 4x4 matrices for the renderer: column-major so they go to GL as they are. They follow the
// world's left-handed convention (+Z forward); the projection is the one place where the flip to
// GL's clip space happens.
#pragma once

#include <array>

#include "engine/core/math.h"

namespace engine {

struct Mat4 {
  std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

  float& at(int row, int col) { return m[col * 4 + row]; }
  float at(int row, int col) const { return m[col * 4 + row]; }
  const float* data() const { return m.data(); }

  static Mat4 identity() { return {}; }
  static Mat4 translation(Vec3 t);
  static Mat4 scale(Vec3 s);
  static Mat4 rotation(Quat q);
  // Translation * rotation * scale: the placement of an object in the world.
  static Mat4 trs(Vec3 t, Quat r, Vec3 s);
  // World to eye space for an eye at `position` turned by `rotation`; the eye looks along +Z.
  static Mat4 view(Vec3 position, Quat rotation);
  // Eye space (left-handed, +Z ahead) to GL clip space: depth -1 at `nearClip`, +1 at `farClip`.
  static Mat4 perspective(float verticalFovDegrees, float aspect, float nearClip, float farClip);
  // A box of eye space (left-handed, +Z ahead) to GL clip space: x and y from -half to +half,
  // depth -1 at `nearClip` and +1 at `farClip`. For the sun's shadow map.
  static Mat4 orthographic(float halfWidth, float halfHeight, float nearClip, float farClip);
  // Pixels with the origin top-left and y down to GL clip space.
  static Mat4 pixelOrtho(float width, float height);

  Mat4 operator*(const Mat4& o) const;
  Vec3 transformPoint(Vec3 p) const;
  // The point's clip coordinates divided by w; `w` receives the divisor.
  Vec3 project(Vec3 p, float& w) const;
};

}  // namespace engine
