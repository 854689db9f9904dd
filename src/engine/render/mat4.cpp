/*
 * Builds the renderer's matrices and applies them to points taken as columns, so in a product the
 * right-hand matrix acts first: projection * view * trs carries a point from object to clip space.
 * Most builders start from the default identity and overwrite only the cells they need.
 */
#include "engine/render/mat4.h"

#include <cmath>

namespace engine {

Mat4 Mat4::translation(Vec3 t) {
  Mat4 r;
  r.at(0, 3) = t.x;
  r.at(1, 3) = t.y;
  r.at(2, 3) = t.z;
  return r;
}

Mat4 Mat4::scale(Vec3 s) {
  Mat4 r;
  r.at(0, 0) = s.x;
  r.at(1, 1) = s.y;
  r.at(2, 2) = s.z;
  return r;
}

Mat4 Mat4::rotation(Quat q) {
  q = q.normalized();
  Vec3 axes[3] = {q * Vec3::right(), q * Vec3::up(), q * Vec3::forward()};
  Mat4 r;
  // Each column is where one axis of the object lands after the turn. view() relies on these
  // columns being unit length and square to each other when it transposes instead of inverting.
  for (int c = 0; c < 3; ++c) {
    r.at(0, c) = axes[c].x;
    r.at(1, c) = axes[c].y;
    r.at(2, c) = axes[c].z;
  }
  return r;
}

Mat4 Mat4::trs(Vec3 t, Quat r, Vec3 s) {
  Mat4 out = rotation(r);
  const float k[3] = {s.x, s.y, s.z};
  // Multiplying column c by k[c] equals rotation * scale, so the scale acts along the object's own
  // axes, before the turn.
  for (int c = 0; c < 3; ++c)
    for (int row = 0; row < 3; ++row)
      out.at(row, c) *= k[c];
  out.at(0, 3) = t.x;
  out.at(1, 3) = t.y;
  out.at(2, 3) = t.z;
  return out;
}

Mat4 Mat4::view(Vec3 position, Quat rotation) {
  // The inverse of a rigid placement: the transposed rotation, then the moved-back origin.
  Mat4 rt = Mat4::rotation(rotation);
  Mat4 inv;
  for (int row = 0; row < 3; ++row)
    for (int c = 0; c < 3; ++c)
      inv.at(row, c) = rt.at(c, row);
  // `inv` has no translation yet, so this only turns the position. With no rotation and the eye at
  // (0, 0, -5), the z cell becomes 5 and the world's origin lands 5 ahead of the eye.
  Vec3 t = inv.transformPoint(position);
  inv.at(0, 3) = -t.x;
  inv.at(1, 3) = -t.y;
  inv.at(2, 3) = -t.z;
  return inv;
}

Mat4 Mat4::perspective(float verticalFovDegrees, float aspect, float nearClip, float farClip) {
  float f = 1.0f / std::tan(verticalFovDegrees * kDegToRad * 0.5f);
  Mat4 r;
  r.m.fill(0);
  r.at(0, 0) = f / aspect;
  r.at(1, 1) = f;
  // Eye-space +Z is ahead, so w takes +z (GL's own convention would take -z).
  r.at(2, 2) = (farClip + nearClip) / (farClip - nearClip);
  // With near 1 and far 3 the two depth cells are 2 and -3: z = 1 gives (2 - 3) / 1 = -1 and z = 3
  // gives (6 - 3) / 3 = 1. Equal clip distances would divide by zero.
  r.at(2, 3) = -2.0f * farClip * nearClip / (farClip - nearClip);
  r.at(3, 2) = 1.0f;
  return r;
}

Mat4 Mat4::orthographic(float halfWidth, float halfHeight, float nearClip, float farClip) {
  Mat4 r;
  r.at(0, 0) = 1.0f / halfWidth;
  r.at(1, 1) = 1.0f / halfHeight;
  r.at(2, 2) = 2.0f / (farClip - nearClip);
  r.at(2, 3) = -(farClip + nearClip) / (farClip - nearClip);
  return r;
}

Mat4 Mat4::pixelOrtho(float width, float height) {
  Mat4 r;
  r.at(0, 0) = 2.0f / width;
  // The minus sign turns y over: at height 600, y = 0 maps to 1 (top) and y = 600 to -1 (bottom).
  r.at(1, 1) = -2.0f / height;
  r.at(0, 3) = -1.0f;
  r.at(1, 3) = 1.0f;
  return r;
}

Mat4 Mat4::operator*(const Mat4& o) const {
  Mat4 r;
  for (int row = 0; row < 4; ++row)
    for (int c = 0; c < 4; ++c) {
      float s = 0;
      for (int k = 0; k < 4; ++k)
        s += at(row, k) * o.at(k, c);
      r.at(row, c) = s;
    }
  return r;
}

Vec3 Mat4::transformPoint(Vec3 p) const {
  return {at(0, 0) * p.x + at(0, 1) * p.y + at(0, 2) * p.z + at(0, 3),
          at(1, 0) * p.x + at(1, 1) * p.y + at(1, 2) * p.z + at(1, 3),
          at(2, 0) * p.x + at(2, 1) * p.y + at(2, 2) * p.z + at(2, 3)};
}

Vec3 Mat4::project(Vec3 p, float& w) const {
  Vec3 c = transformPoint(p);
  w = at(3, 0) * p.x + at(3, 1) * p.y + at(3, 2) * p.z + at(3, 3);
  // A point level with the eye has no finite projection and comes back undivided. Under
  // perspective() a negative `w` means the point is behind the eye, so look at `w` before using
  // the result.
  if (std::fabs(w) < 1e-12f) return c;
  return c / w;
}

}  // namespace engine
