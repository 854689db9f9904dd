// Placement of a GameObject: local position, rotation and scale, and the world placement that
// follows from its parents.
#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace engine {

class GameObject;

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}

  Vec3 localPosition() const { return localPosition_; }
  Quat localRotation() const { return localRotation_; }
  Vec3 localScale() const { return localScale_; }
  void setLocalPosition(Vec3 p);
  void setLocalRotation(Quat q);
  void setLocalScale(Vec3 s);
  Vec3 localEulerAngles() const { return localRotation_.eulerAngles(); }
  void setLocalEulerAngles(Vec3 degrees) { setLocalRotation(Quat::euler(degrees)); }

  Vec3 position() const;
  Quat rotation() const;
  Vec3 lossyScale() const;
  void setPosition(Vec3 world);
  void setRotation(Quat world);
  void setPositionAndRotation(Vec3 world, Quat rotation);
  Vec3 eulerAngles() const { return rotation().eulerAngles(); }
  void setEulerAngles(Vec3 degrees) { setRotation(Quat::euler(degrees)); }

  Vec3 forward() const { return rotation() * Vec3::forward(); }
  Vec3 up() const { return rotation() * Vec3::up(); }
  Vec3 right() const { return rotation() * Vec3::right(); }

  // Turns about an axis given in the object's own frame.
  void rotate(Vec3 localAxis, float degrees);
  void translate(Vec3 worldDelta) { setPosition(position() + worldDelta); }
  // Points the forward axis at `target`, keeping `worldUp` up as far as the forward axis allows.
  void lookAt(Vec3 target, Vec3 worldUp = Vec3::up());

  Vec3 transformPoint(Vec3 local) const;
  Vec3 inverseTransformPoint(Vec3 world) const;
  Vec3 transformDirection(Vec3 local) const { return rotation() * local; }

  Transform* parent() const;
  GameObject& gameObject() const { return owner_; }
  // Rises with every change of this placement. (Physics hears of moves through the object's
  // placement watcher instead, which also covers a parent's moves.)
  uint64_t version() const { return version_; }

 private:
  GameObject& owner_;
  Vec3 localPosition_{};
  Quat localRotation_{};
  Vec3 localScale_{1, 1, 1};
  uint64_t version_ = 0;
};

}  // namespace engine
