// One object of the Bullet world and the components it stands for: a Rigidbody with the
// colliders that make up its compound shape, or a single static collider, or a single trigger.
// It follows its object when code moves it and, for a dynamic body, writes the simulated pose back.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/math.h"

class btCollisionObject;
class btCollisionShape;
class btCompoundShape;
class btDefaultMotionState;
class btDiscreteDynamicsWorld;
class btRigidBody;

namespace engine {

class Collider;
class GameObject;
class Rigidbody;

class PhysicsBody {
 public:
  enum class Kind { Static, Dynamic, Kinematic, Trigger };

  // Broadphase groups. Static things never pair with static things, triggers never with triggers
  // unless one of them rides on a body: only something that moves can begin a contact.
  static constexpr int kDynamicGroup = 1;
  static constexpr int kStaticGroup = 2;
  static constexpr int kKinematicGroup = 4;
  static constexpr int kTriggerGroup = 16;
  static constexpr int kBodyTriggerGroup = 64;
  static constexpr int kTriggerGroups = kTriggerGroup | kBodyTriggerGroup;

  // The body of a Rigidbody; its colliders arrive through setColliders.
  PhysicsBody(btDiscreteDynamicsWorld& world, Rigidbody& body);
  // A collider of its own: static, or a trigger, which may ride on `owner`.
  PhysicsBody(btDiscreteDynamicsWorld& world, Collider& collider, Rigidbody* owner);
  ~PhysicsBody();
  PhysicsBody(const PhysicsBody&) = delete;
  PhysicsBody& operator=(const PhysicsBody&) = delete;

  Kind kind() const { return kind_; }
  // The Rigidbody this stands for, or the one a trigger rides on.
  Rigidbody* rigidbody() const { return rigidbody_; }
  const std::vector<Collider*>& members() const { return members_; }
  // The collider behind a child shape; a single-collider body answers for any index.
  Collider* colliderAt(int childIndex) const;
  // Whether ray casts may stop at this Bullet object: not when every collider it stands for
  // lets rays through.
  static bool raycastTarget(const btCollisionObject* object);

  void setColliders(std::vector<Collider*> colliders);
  // Reads the shapes again (a collider's fields changed).
  void rebuild();
  // Picks up changed Rigidbody fields: mass, kinematic, gravity, drag, centre of mass.
  void applySettings();
  // Moves the Bullet object where code has put the object since the last write-back.
  void followObject();
  // Dynamic bodies: puts the object where the simulation has moved the body.
  void writeBack();
  // Keeps the velocities from before the step, so a contact can tell how hard it was.
  void recordVelocity();
  Vec3 pointVelocity(Vec3 worldPoint) const;

  btCollisionObject* native() const { return object_.get(); }
  // False only until the first build: a new body waits for its colliders.
  bool inWorld() const { return inWorld_; }

 private:
  struct Settings {
    float mass = 0, drag = -1, angularDrag = -1;
    bool kinematic = false, gravity = true;
    Vec3 centerOfMass;

    static Settings of(const Rigidbody& rb);
    bool operator==(const Settings&) const = default;
  };

  GameObject& poseObject() const;
  Vec3 comOffset() const;
  void buildShape();
  void addShapeOf(Collider& c, Vec3 origin, Quat rotation);
  void configure();
  void updateMass();
  void applyDamping();
  void placeAt(Vec3 position, Quat rotation);
  // placeAt, remembering the pose as the one the object was last seen at.
  void moveTo(Vec3 position, Quat rotation);
  void addToWorld();
  void removeFromWorld();
  btRigidBody* rigid() const;

  btDiscreteDynamicsWorld& world_;
  Kind kind_;
  Rigidbody* rigidbody_ = nullptr;
  Collider* single_ = nullptr;
  std::vector<Collider*> members_;
  std::vector<Collider*> childColliders_;
  std::vector<std::unique_ptr<btCollisionShape>> childShapes_;
  std::unique_ptr<btCompoundShape> compound_;
  std::unique_ptr<btDefaultMotionState> motion_;
  std::unique_ptr<btCollisionObject> object_;
  bool inWorld_ = false;
  bool empty_ = true;
  Settings applied_;
  Vec3 lastPosition_;
  Quat lastRotation_;
  Vec3 preLinear_, preAngular_, preCenter_;
};

}  // namespace engine
