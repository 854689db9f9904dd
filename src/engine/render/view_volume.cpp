#include "engine/render/view_volume.h"

#include <cmath>

namespace engine {

Frustum Frustum::fromViewProjection(const Mat4& m) {
  // Each clip-space side is w + x >= 0, w - x >= 0 and so on, written back in world terms.
  Frustum f;
  for (int i = 0; i < 6; ++i) {
    int row = i / 2;
    float sign = (i % 2 == 0) ? 1.0f : -1.0f;
    Vec3 n{m.at(3, 0) + sign * m.at(row, 0), m.at(3, 1) + sign * m.at(row, 1),
           m.at(3, 2) + sign * m.at(row, 2)};
    float d = m.at(3, 3) + sign * m.at(row, 3);
    float len = n.length();
    if (len > 1e-12f) {
      n = n / len;
      d /= len;
    }
    f.planes_[static_cast<std::size_t>(i)] = {n, d};
  }
  return f;
}

bool Frustum::intersectsSphere(Vec3 centre, float radius) const {
  for (const Plane& p : planes_)
    if (p.normal.dot(centre) + p.d < -radius) return false;
  return true;
}

ShadowView fitShadowView(Vec3 lightDir, Vec3 focus, float radius, int mapSize) {
  Vec3 dir = lightDir.length() > 1e-6f ? lightDir.normalized() : Vec3{0, -1, 0};
  // Straight down has no heading of its own; any up that is not parallel will do.
  Vec3 up = std::fabs(dir.y) > 0.99f ? Vec3::forward() : Vec3::up();
  Quat turn = Quat::lookRotation(dir, up);
  float depth = radius * 3;
  // The sun's own frame, anchored at the world's origin so that the grid below is fixed.
  Mat4 view = Mat4::view({0, 0, 0}, turn);
  float texel = 2 * radius / static_cast<float>(mapSize > 0 ? mapSize : 1);
  Vec3 f = view.transformPoint(focus);
  Vec3 centre{std::round(f.x / texel) * texel, std::round(f.y / texel) * texel, f.z - depth * 0.5f};
  Mat4 vp = Mat4::orthographic(radius, radius, 0.0f, depth) * Mat4::translation(-centre) * view;
  return {vp, Frustum::fromViewProjection(vp)};
}

}  // namespace engine
