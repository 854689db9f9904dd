/*
 * Steps Bullet and answers ray casts over a mirror of the components. Change notices mark slots
 * and raise dirty_; syncStructure later puts each collider into the compound of the nearest body
 * above it, or gives it a Bullet object of its own, kept in its slot. Poses are synced after that,
 * since the objects must exist first, and raycast makes the same two syncs as a step. Slots,
 * bodies and actions hold raw pointers to components, so a component must be withdrawn before it
 * dies.
 */
#include "engine/physics/physics_world.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace engine {

namespace {

// An endless ray still needs an end for Bullet; far beyond any level.
constexpr float kFarRay = 100000.0f;

// Remembers which child of a compound the nearest hit belongs to.
struct NearestHit : btCollisionWorld::ClosestRayResultCallback {
  using ClosestRayResultCallback::ClosestRayResultCallback;
  int child = -1;
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return ClosestRayResultCallback::needsCollision(proxy) &&
           PhysicsBody::raycastTarget(static_cast<btCollisionObject*>(proxy->m_clientObject));
  }
  // Bullet reports only hits at least as near as the last one, so the latest index is the one to
  // keep. Without local shape info it is -1, which colliderAt answers with the first collider.
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
    child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    return ClosestRayResultCallback::addSingleResult(r, normalInWorld);
  }
};

}  // namespace

btDefaultCollisionConstructionInfo PhysicsWorld::collisionSettings() {
  btDefaultCollisionConstructionInfo info;
  // Bullet sets aside room for 4,096 touching pairs up front (4 MB); a level has a few dozen at
  // most, and past the pool Bullet simply allocates.
  info.m_defaultMaxPersistentManifoldPoolSize = kContactPool;
  info.m_defaultMaxCollisionAlgorithmPoolSize = kContactPool;
  return info;
}

PhysicsWorld::PhysicsWorld()
    : config_(std::make_unique<btDefaultCollisionConfiguration>(collisionSettings())),
      dispatcher_(std::make_unique<btCollisionDispatcher>(config_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(),
                                                       solver_.get(), config_.get())) {
  world_->setGravity(toBt(gravity()));
  // Static things are re-boxed only when they move, so a large level costs nothing per step.
  world_->setForceUpdateAllAabbs(false);
}

PhysicsWorld::~PhysicsWorld() {
  for (const Action& a : actions_)
    world_->removeAction(a.action);
  actions_.clear();
  // A physics service replaced while its colliders live must not be told of their moves.
  for (ColliderSlot& slot : colliders_)
    if (slot.collider) {
      watch(slot, false);
      slot.collider->slot_ = Collider::kNoSlot;
    }
  colliders_.clear();
  bodies_.clear();
}

PhysicsBody* PhysicsWorld::bodyOf(const Rigidbody& body) const {
  for (const auto& b : bodies_)
    if (b->rigidbody() == &body) return b.get();
  return nullptr;
}

void PhysicsWorld::addRigidbody(Rigidbody& body) {
  if (bodyOf(body)) return;
  bodies_.push_back(std::make_unique<PhysicsBody>(*world_, body));
  dirty_ = true;
}

void PhysicsWorld::removeRigidbody(Rigidbody& body) {
  // The body itself goes last: actions may drive it, and the slots' owners must still be readable
  // for the comparisons below.
  std::erase_if(actions_, [&](const Action& a) {
    if (a.chassis != &body) return false;
    world_->removeAction(a.action);
    return true;
  });
  for (ColliderSlot& slot : colliders_) {
    if (!slot.collider) continue;
    if (slot.own && slot.own->rigidbody() == &body) slot.own.reset();
    if (slot.collider->attached_ == &body) slot.collider->attached_ = nullptr;
    if (slot.owner && slot.owner->rigidbody() == &body) slot.owner = nullptr;
  }
  std::erase_if(bodies_, [&](const auto& b) { return b->rigidbody() == &body; });
  dirty_ = true;
}

PhysicsWorld::ColliderSlot* PhysicsWorld::slotOf(const Collider& collider) {
  std::size_t i = collider.slot_;
  // The stored index is checked against the slot it points to, so a collider that is not
  // registered here gets null.
  return i < colliders_.size() && colliders_[i].collider == &collider ? &colliders_[i] : nullptr;
}

void PhysicsWorld::addCollider(Collider& collider) {
  if (slotOf(collider)) return;
  // A collider that is removed and added again gets a fresh number.
  collider.physicsId_ = nextColliderId_++;
  collider.slot_ = colliders_.size();
  colliders_.push_back(ColliderSlot{&collider, collider.isTrigger, true, nullptr, nullptr});
  dirty_ = true;
}

// The slot stays, empty, until the next structure sync, so the others keep their places.
void PhysicsWorld::removeCollider(Collider& collider) {
  if (ColliderSlot* slot = slotOf(collider)) {
    // This comes before the pointer is cleared, since watch goes through slot.collider.
    watch(*slot, false);
    // moved_ holds raw pointers, which the next pose sync would otherwise follow.
    if (slot->moved) std::erase(moved_, &collider);
    slot->own.reset();
    slot->collider = nullptr;
    slot->owner = nullptr;
  }
  collider.slot_ = Collider::kNoSlot;
  collider.attached_ = nullptr;
  dirty_ = true;
}

void PhysicsWorld::colliderChanged(Collider& collider) {
  if (ColliderSlot* slot = slotOf(collider)) slot->changed = true;
  dirty_ = true;
}

void PhysicsWorld::watch(ColliderSlot& slot, bool on) {
  if (slot.watching == on) return;
  slot.watching = on;
  if (on)
    slot.collider->gameObject().watchPlacement(*this);
  else
    slot.collider->gameObject().unwatchPlacement();
}

void PhysicsWorld::placementChanged(GameObject& object) {
  for (const auto& c : object.components()) {
    auto* collider = dynamic_cast<Collider*>(c.get());
    ColliderSlot* slot = collider ? slotOf(*collider) : nullptr;
    // Colliders without a Bullet object of their own travel with their body. The moved flag lists
    // a collider once, however often its object moves between syncs.
    if (!slot || slot->moved || !slot->own) continue;
    slot->moved = true;
    moved_.push_back(collider);
  }
}

void PhysicsWorld::dropRemovedSlots() {
  std::erase_if(colliders_, [](const ColliderSlot& s) { return s.collider == nullptr; });
  // Closing a gap shifts the later slots: of three with the middle one removed, the last goes from
  // index 2 to 1.
  for (std::size_t i = 0; i < colliders_.size(); ++i)
    colliders_[i].collider->slot_ = i;
}

void PhysicsWorld::addAction(btActionInterface* action, Rigidbody& chassis) {
  if (!action || hasAction(action)) return;
  world_->addAction(action);
  actions_.push_back(Action{action, &chassis});
}

void PhysicsWorld::removeAction(btActionInterface* action) {
  std::erase_if(actions_, [&](const Action& a) {
    if (a.action != action) return false;
    world_->removeAction(a.action);
    return true;
  });
}

bool PhysicsWorld::hasAction(const btActionInterface* action) const {
  return std::any_of(actions_.begin(), actions_.end(),
                     [&](const Action& a) { return a.action == action; });
}

PhysicsBody* PhysicsWorld::nearestBody(const Collider& collider) const {
  // The search starts at the collider's own object and climbs. A Rigidbody that is not registered
  // here is passed over, so one further up can take the collider.
  for (const GameObject* o = &collider.gameObject(); o; o = o->parent())
    if (auto* rb = o->getComponent<Rigidbody>())
      if (PhysicsBody* body = bodyOf(*rb)) return body;
  return nullptr;
}

// Only a change notice (a collider or body come or gone, a shape or trigger flag changed) makes
// this do anything.
void PhysicsWorld::syncStructure() {
  if (!dirty_) return;
  dirty_ = false;
  dropRemovedSlots();
  // The trigger flag is read again only for slots marked as changed. All owners are settled before
  // the next loop, which gathers colliders by owner.
  for (ColliderSlot& slot : colliders_) {
    if (slot.changed) slot.trigger = slot.collider->isTrigger;
    slot.owner = nearestBody(*slot.collider);
  }
  for (auto& body : bodies_)
    assignBodyColliders(*body);
  for (ColliderSlot& slot : colliders_) {
    assignOwnBody(slot);
    watch(slot, slot.own != nullptr);
    slot.changed = false;
  }
}

void PhysicsWorld::assignBodyColliders(PhysicsBody& body) {
  std::vector<Collider*> wanted;
  bool changed = false;
  for (const ColliderSlot& slot : colliders_)
    if (slot.owner == &body && !slot.trigger) {
      wanted.push_back(slot.collider);
      changed = changed || slot.changed;
      slot.collider->attached_ = body.rigidbody();
    }
  // A new body gets its list even when that is empty, as this is what puts it into the world. The
  // comparison counts order too, which follows the slots.
  if (changed || !body.inWorld() || wanted != body.members()) body.setColliders(std::move(wanted));
}

void PhysicsWorld::assignOwnBody(ColliderSlot& slot) {
  if (slot.owner && !slot.trigger) {
    slot.own.reset();
    return;
  }
  Rigidbody* rider = slot.owner ? slot.owner->rigidbody() : nullptr;
  slot.collider->attached_ = rider;
  // A PhysicsBody of a single collider settles its kind and rider when it is built, so a change in
  // either needs a new one.
  bool fits = slot.own && !slot.changed && slot.own->rigidbody() == rider &&
              (slot.own->kind() == PhysicsBody::Kind::Trigger) == slot.trigger;
  if (!fits) {
    slot.own.reset();
    slot.own = std::make_unique<PhysicsBody>(*world_, *slot.collider, rider);
  }
}

void PhysicsWorld::syncPoses() {
  // Rigidbody fields and poses are compared at every sync, while static colliders and triggers are
  // visited only when listed in moved_.
  for (auto& body : bodies_) {
    body->applySettings();
    body->followObject();
  }
  for (Collider* c : moved_) {
    ColliderSlot* slot = slotOf(*c);
    if (!slot) continue;
    slot->moved = false;
    if (slot->own) slot->own->followObject();
  }
  moved_.clear();
}

void PhysicsWorld::onFixedStep(World& world, double dt) {
  syncStructure();
  syncPoses();
  for (auto& body : bodies_)
    body->recordVelocity();
  // With 0 substeps Bullet advances by exactly dt in one go, without its own clock or
  // interpolation.
  world_->stepSimulation(static_cast<btScalar>(dt), 0);
  for (auto& body : bodies_)
    body->writeBack();
  // Poses are written back first, so whoever receives a contact finds the objects where the step
  // left them.
  ContactTracker::deliver(world, contacts_.gather(*dispatcher_));
}

bool PhysicsWorld::raycast(Vec3 origin, Vec3 direction, float maxDistance, RaycastHit& hit) const {
  // The Bullet objects only mirror the components; catching up on them changes nothing a
  // caller could see, so a query may do it.
  auto* self = const_cast<PhysicsWorld*>(this);
  self->syncStructure();
  self->syncPoses();
  Vec3 dir = direction.normalized();
  float length = std::isfinite(maxDistance) ? std::min(maxDistance, kFarRay) : kFarRay;
  // A direction that normalises to zero, or a length of zero or less, hits nothing and leaves hit
  // untouched.
  if (dir == Vec3{} || !(length > 0)) return false;
  btVector3 from = toBt(origin), to = toBt(origin + dir * length);
  NearestHit result(from, to);
  // The ray poses as a dynamic object, a group that the masks of static and kinematic bodies
  // accept; its own mask leaves out both trigger groups.
  result.m_collisionFilterGroup = PhysicsBody::kDynamicGroup;
  result.m_collisionFilterMask = ~PhysicsBody::kTriggerGroups;
  world_->rayTest(from, to, result);
  if (!result.hasHit()) return false;
  auto* body = static_cast<PhysicsBody*>(result.m_collisionObject->getUserPointer());
  hit.collider = body ? body->colliderAt(result.child) : nullptr;
  hit.gameObject = hit.collider ? &hit.collider->gameObject() : nullptr;
  hit.point = fromBt(result.m_hitPointWorld);
  hit.normal = fromBt(result.m_hitNormalWorld).normalized();
  // The fraction runs from 0 to 1 along the ray: 0.2 of a length of 50 is a distance of 10.
  hit.distance = result.m_closestHitFraction * length;
  return true;
}

}  // namespace engine
