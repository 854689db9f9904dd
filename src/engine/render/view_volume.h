// The parts of the world a pass of the renderer can see, as plain math: the camera's frustum, to
// skip objects outside the picture, and the box the sun's shadow map covers, fitted around what
// the camera looks at. No GL here, so tests can check both.
#pragma once

#include <array>

#include "engine/core/math.h"
#include "engine/render/mat4.h"

namespace engine {

class Frustum {
 public:
  // The volume a view-projection matrix maps into GL's clip cube.
  static Frustum fromViewProjection(const Mat4& viewProj);
  bool intersectsSphere(Vec3 centre, float radius) const;

 private:
  struct Plane {
    Vec3 normal;  // points inside
    float d = 0;
  };
  std::array<Plane, 6> planes_;
};

struct ShadowView {
  Mat4 viewProj;  // world to the shadow map's clip space
  Frustum volume;
};

// The sun looks along `lightDir` at a square `2 * radius` across around `focus`, deep enough to
// catch tall things between it and the ground. The square moves in whole texels of a map
// `mapSize` texels wide, so shadow edges stand still while the camera glides.
ShadowView fitShadowView(Vec3 lightDir, Vec3 focus, float radius, int mapSize);

}  // namespace engine
