// The physics service: mirrors the enabled colliders and rigid bodies into a Bullet world, steps
// it at the frame loop's fixed steps, writes simulated poses back and then hands out the contacts
// that began. Nothing of the game runs inside the Bullet step. Static colliders and triggers are
// followed by change notices (it watches their objects' placement), so a step costs nothing for
// the ones that stay where they are.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/placement_watcher.h"
#include "engine/core/system.h"
#include "engine/physics/contact_tracker.h"
#include "engine/physics/physics_body.h"
#include "engine/physics/raycast_hit.h"

class btActionInterface;
class btBroadphaseInterface;
class btCollisionDispatcher;
class btDefaultCollisionConfiguration;
struct btDefaultCollisionConstructionInfo;
class btDiscreteDynamicsWorld;
class btSequentialImpulseConstraintSolver;

namespace engine {

class Collider;
class Rigidbody;

class PhysicsWorld : public System, private PlacementWatcher {
 public:
  // Touching pairs Bullet keeps room for before it allocates more.
  static constexpr int kContactPool = 512;
  // The world's collision settings; the bare-Bullet benchmark builds its world with them too.
  static btDefaultCollisionConstructionInfo collisionSettings();

  PhysicsWorld();
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  void onFixedStep(World& world, double dt) override;

  // The nearest non-trigger surface along the ray; maxDistance may be infinite.
  bool raycast(Vec3 origin, Vec3 direction, float maxDistance, RaycastHit& hit) const;
  Vec3 gravity() const { return {0, -9.81f, 0}; }
  btDiscreteDynamicsWorld* native() { return world_.get(); }

  // Called by the components as they are enabled and disabled.
  void addRigidbody(Rigidbody& body);
  void removeRigidbody(Rigidbody& body);
  void addCollider(Collider& collider);
  void removeCollider(Collider& collider);
  void colliderChanged(Collider& collider);

  // An action stepped with the world (the vehicle kit's raycast vehicle). It is taken out by
  // itself when its chassis leaves physics, so it never outlives the body it drives.
  void addAction(btActionInterface* action, Rigidbody& chassis);
  void removeAction(btActionInterface* action);
  bool hasAction(const btActionInterface* action) const;

  // Brings the Bullet objects in line with the components; each step starts with this.
  void syncStructure();

 private:
  struct ColliderSlot {
    Collider* collider;  // null once removed, until the next structure sync drops the slot
    bool trigger;
    bool changed;
    PhysicsBody* owner;
    std::unique_ptr<PhysicsBody> own;  // static colliders and triggers
    bool watching = false;             // its object's placement is watched (it has `own`)
    bool moved = false;                // listed in moved_
  };
  struct Action {
    btActionInterface* action;
    Rigidbody* chassis;
  };

  void placementChanged(GameObject& object) override;
  ColliderSlot* slotOf(const Collider& collider);
  void watch(ColliderSlot& slot, bool on);
  void dropRemovedSlots();
  PhysicsBody* bodyOf(const Rigidbody& body) const;
  PhysicsBody* nearestBody(const Collider& collider) const;
  void assignBodyColliders(PhysicsBody& body);
  void assignOwnBody(ColliderSlot& slot);
  void syncPoses();

  std::unique_ptr<btDefaultCollisionConfiguration> config_;
  std::unique_ptr<btCollisionDispatcher> dispatcher_;
  std::unique_ptr<btBroadphaseInterface> broadphase_;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
  std::unique_ptr<btDiscreteDynamicsWorld> world_;

  std::vector<std::unique_ptr<PhysicsBody>> bodies_;
  std::vector<ColliderSlot> colliders_;
  // Static colliders and triggers whose object moved since the last pose sync.
  std::vector<Collider*> moved_;
  std::vector<Action> actions_;
  ContactTracker contacts_;
  bool dirty_ = false;
  uint64_t nextColliderId_ = 1;
};

}  // namespace engine
