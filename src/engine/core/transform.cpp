/*
 * Stores only the local placement and works out the world placement on demand by walking up the
 * parents, so a parent's move needs no update in its children. World setters turn their value into
 * the parent's frame and end in the local setters, which raise the version and tell the owner.
 */
#include "engine/core/transform.h"

#include "engine/core/game_object.h"

namespace engine {

namespace {
Vec3 safeDivide(Vec3 v, Vec3 s) {
  // A parent axis scaled to zero has no inverse, so that component becomes 0 instead of infinity
  // or NaN.
  auto d = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
  return {d(v.x, s.x), d(v.y, s.y), d(v.z, s.z)};
}
}  // namespace

Transform* Transform::parent() const {
  GameObject* p = owner_.parent();
  return p ? &p->transform() : nullptr;
}

void Transform::setLocalPosition(Vec3 p) {
  localPosition_ = p;
  ++version_;
  owner_.placementChanged();
}

void Transform::setLocalRotation(Quat q) {
  localRotation_ = q.normalized();
  ++version_;
  owner_.placementChanged();
}

void Transform::setLocalScale(Vec3 s) {
  localScale_ = s;
  ++version_;
  owner_.placementChanged();
}

Vec3 Transform::position() const {
  const Transform* p = parent();
  if (!p) return localPosition_;
  // Scale, then rotate, then move: under an unrotated root at x 10 with scale 2, local x 1 gives
  // 10 + 2 * 1 = 12.
  return p->position() + p->rotation() * localPosition_.scaled(p->lossyScale());
}

Quat Transform::rotation() const {
  const Transform* p = parent();
  return p ? (p->rotation() * localRotation_).normalized() : localRotation_;
}

Vec3 Transform::lossyScale() const {
  const Transform* p = parent();
  return p ? p->lossyScale().scaled(localScale_) : localScale_;
}

void Transform::setPosition(Vec3 world) {
  const Transform* p = parent();
  if (!p) {
    setLocalPosition(world);
    return;
  }
  // Undoes position() in reverse order: in the same example, world x 12 gives (12 - 10) / 2 = 1.
  setLocalPosition(safeDivide(p->rotation().inverse() * (world - p->position()), p->lossyScale()));
}

void Transform::setRotation(Quat world) {
  const Transform* p = parent();
  setLocalRotation(p ? p->rotation().inverse() * world : world);
}

void Transform::setPositionAndRotation(Vec3 world, Quat rotation) {
  setPosition(world);
  setRotation(rotation);
}

void Transform::rotate(Vec3 localAxis, float degrees) {
  // Multiplying on the right applies the turn in the object's own frame; on the left it would turn
  // about the parent's axes.
  setLocalRotation(localRotation_ * Quat::axisAngle(localAxis, degrees));
}

void Transform::lookAt(Vec3 target, Vec3 worldUp) {
  Vec3 dir = target - position();
  // A target at the object's own position gives no direction, so the rotation stays as it is.
  if (dir.length() < 1e-6f) return;
  setRotation(Quat::lookRotation(dir, worldUp));
}

Vec3 Transform::transformPoint(Vec3 local) const {
  return position() + rotation() * local.scaled(lossyScale());
}

Vec3 Transform::inverseTransformPoint(Vec3 world) const {
  return safeDivide(rotation().inverse() * (world - position()), lossyScale());
}

}  // namespace engine
