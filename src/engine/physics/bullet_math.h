// Conversions between our vectors and quaternions and Bullet's, for the code that talks to Bullet
// directly (the physics bridge and the vehicle kit). Game code never sees Bullet's types.
#pragma once

#include <LinearMath/btQuaternion.h>
#include <LinearMath/btVector3.h>

#include "engine/core/math.h"

namespace engine {

inline btVector3 toBt(Vec3 v) {
  return {v.x, v.y, v.z};
}
inline Vec3 fromBt(const btVector3& v) {
  return {v.x(), v.y(), v.z()};
}
inline Quat fromBt(const btQuaternion& q) {
  return {q.x(), q.y(), q.z(), q.w()};
}

}  // namespace engine
