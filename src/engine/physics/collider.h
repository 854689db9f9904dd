// Base of the collider components. A collider belongs to the nearest enabled Rigidbody on its
// object or a parent; without one it is static. It takes part in physics only while it is active
// and enabled, so hiding an object takes it out of every contact and trigger.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/data/type_builder.h"
#include "engine/physics/trigger_switch.h"

class btCollisionShape;

namespace engine {

class Rigidbody;

template <>
struct FieldTraits<TriggerSwitch> {
  static FieldType type() { return FieldTraits<bool>::type(); }
  static FieldValue get(const TriggerSwitch& v) { return FieldValue(bool(v)); }
  static std::string set(TriggerSwitch& out, const FieldValue& in) {
    bool on = false;
    std::string error = FieldTraits<bool>::set(on, in);
    if (error.empty()) out = on;
    return error;
  }
};

class Collider : public Component {
 public:
  TriggerSwitch isTrigger{*this};
  // False: ray casts pass through it — picking and a vehicle's suspension rays — while bodies
  // still collide with it. Water is made so: a truck sinks into it instead of driving over it.
  bool raycastTarget = true;
  // Offset of the shape from the object's origin, in the object's own (scaled) frame.
  Vec3 center;

  void OnEnable() override;
  void OnDisable() override;

  // The Rigidbody this collider is part of, once physics has placed it; null when static.
  Rigidbody* attachedRigidbody() const { return attached_; }
  // Tells physics that the shape's fields changed; the shape is rebuilt before the next step.
  void shapeChanged();

  // Builds the Bullet shape at the object's scale. A dynamic body cannot carry a concave shape,
  // so `dynamic` asks for a convex stand-in where that matters.
  virtual std::unique_ptr<btCollisionShape> createShape(Vec3 scale, bool dynamic) const = 0;

  // Changes on every registration, so a collider that comes back counts as a new one.
  uint64_t physicsId() const { return physicsId_; }

 protected:
  template <class T>
  static void describeCollider(TypeBuilder<T>& t) {
    t.field("isTrigger", static_cast<TriggerSwitch T::*>(&Collider::isTrigger));
    t.field("center", static_cast<Vec3 T::*>(&Collider::center));
    t.field("raycastTarget", static_cast<bool T::*>(&Collider::raycastTarget));
  }

 private:
  friend class PhysicsWorld;
  friend class TriggerSwitch;
  void triggerFlipped();
  static constexpr std::size_t kNoSlot = static_cast<std::size_t>(-1);
  uint64_t physicsId_ = 0;
  std::size_t slot_ = kNoSlot;  // where physics keeps it while it is registered
  Rigidbody* attached_ = nullptr;
};

}  // namespace engine
