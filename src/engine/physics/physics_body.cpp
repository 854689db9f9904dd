/*
 * Keeps one Bullet object in step with the components it mirrors. A single collider's body builds
 * its shape and enters the world in the constructor; a Rigidbody's body enters only when
 * setColliders or applySettings reaches configure. A change of shape, kind or settings takes the
 * object out, alters it and adds it again, because group and mask are chosen on entry.
 * followObject carries moves made by code into Bullet and writeBack carries simulated poses out;
 * both store the last pose, so simulated motion is not taken for a move made by code.
 */
#include "engine/physics/physics_body.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace engine {

namespace {

btTransform pose(Vec3 p, Quat r) {
  Quat n = r.normalized();
  return btTransform(btQuaternion(n.x, n.y, n.z, n.w), toBt(p));
}

// Bullet damps by a fraction per second; ours is a rate, so the two meet at e^-rate.
float dampingOf(float perSecond) {
  // A rate of 1 gives 0.632, which leaves e^-1 = 0.368 of the speed after one second. Negative
  // rates count as no damping.
  return 1.0f - std::exp(-std::max(0.0f, perSecond));
}

// What a body holds while it has no shape of its own; shapes are only read, so one serves all.
btCollisionShape* placeholder() {
  static btSphereShape shape(0.25f);
  return &shape;
}

constexpr float kMinMass = 0.001f;
constexpr int kAll = -1;

}  // namespace

PhysicsBody::PhysicsBody(btDiscreteDynamicsWorld& world, Rigidbody& body)
    : world_(world), kind_(body.isKinematic ? Kind::Kinematic : Kind::Dynamic), rigidbody_(&body) {
  // The Bullet body keeps a raw pointer to this state; motion_ is declared before object_ and so
  // outlives it.
  motion_ = std::make_unique<btDefaultMotionState>();
  btRigidBody::btRigidBodyConstructionInfo info(0, motion_.get(), placeholder());
  object_ = std::make_unique<btRigidBody>(info);
  object_->setUserPointer(this);
  body.native_ = rigid();
  moveTo(body.transform().position(), body.transform().rotation());
}

// The steps end with addToWorld because Bullet takes the broadphase box from the pose and shape at
// that moment, and the mask depends on empty_, which buildShape sets.
PhysicsBody::PhysicsBody(btDiscreteDynamicsWorld& world, Collider& collider, Rigidbody* owner)
    : world_(world),
      kind_(collider.isTrigger ? Kind::Trigger : Kind::Static),
      rigidbody_(owner),
      single_(&collider),
      members_{&collider} {
  if (kind_ == Kind::Trigger) {
    object_ = std::make_unique<btCollisionObject>();
    object_->setCollisionFlags(object_->getCollisionFlags() |
                               btCollisionObject::CF_NO_CONTACT_RESPONSE);
    object_->forceActivationState(DISABLE_DEACTIVATION);
  } else {
    btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, placeholder());
    object_ = std::make_unique<btRigidBody>(info);
  }
  object_->setUserPointer(this);
  moveTo(collider.transform().position(), collider.transform().rotation());
  buildShape();
  addToWorld();
}

PhysicsBody::~PhysicsBody() {
  removeFromWorld();
  // A trigger riding on the Rigidbody does not own native_, so only the Rigidbody's own body
  // clears it. That Rigidbody must still be alive here.
  if (!single_ && rigidbody_) rigidbody_->native_ = nullptr;
}

btRigidBody* PhysicsBody::rigid() const {
  return btRigidBody::upcast(object_.get());
}

GameObject& PhysicsBody::poseObject() const {
  return single_ ? single_->gameObject() : rigidbody_->gameObject();
}

Vec3 PhysicsBody::comOffset() const {
  if (single_) return {};
  return rigidbody_->centerOfMass.scaled(poseObject().transform().lossyScale());
}

// childColliders_ has the same order as the compound's children. With one child the index is
// ignored, since it may be -1 or a triangle number.
Collider* PhysicsBody::colliderAt(int childIndex) const {
  if (childColliders_.empty()) return nullptr;
  if (childColliders_.size() == 1 || childIndex < 0 ||
      childIndex >= static_cast<int>(childColliders_.size()))
    return childColliders_.front();
  return childColliders_[static_cast<std::size_t>(childIndex)];
}

bool PhysicsBody::raycastTarget(const btCollisionObject* object) {
  auto* body = object ? static_cast<const PhysicsBody*>(object->getUserPointer()) : nullptr;
  if (!body || body->childColliders_.empty()) return true;
  for (const Collider* c : body->childColliders_)
    if (c->raycastTarget) return true;
  return false;
}

void PhysicsBody::setColliders(std::vector<Collider*> colliders) {
  members_ = std::move(colliders);
  rebuild();
}

void PhysicsBody::rebuild() {
  removeFromWorld();
  if (!single_) kind_ = rigidbody_->isKinematic ? Kind::Kinematic : Kind::Dynamic;
  buildShape();
  if (single_)
    addToWorld();
  else
    configure();
}

void PhysicsBody::buildShape() {
  // The old shapes go only after the object has let go of them, at the end of this function.
  auto oldCompound = std::move(compound_);
  auto oldShapes = std::move(childShapes_);
  childColliders_.clear();
  childShapes_.clear();
  // A static collider or trigger centred on its object is its own shape: a compound around it
  // would only cost memory and time in every pass Bullet makes over its objects.
  if (single_ && single_->center == Vec3{}) {
    if (auto shape = single_->createShape(single_->transform().lossyScale(), false)) {
      childShapes_.push_back(std::move(shape));
      childColliders_.push_back(single_);
    }
  } else {
    compound_ = std::make_unique<btCompoundShape>();
    Transform& t = poseObject().transform();
    Quat rotation = t.rotation();
    // Bullet turns a body about its own origin, so the compound is built around the centre of
    // mass.
    Vec3 origin = t.position() + rotation * comOffset();
    for (Collider* c : members_)
      addShapeOf(*c, origin, rotation);
  }
  empty_ = childColliders_.empty();
  btCollisionShape* shape = compound_ ? static_cast<btCollisionShape*>(compound_.get())
                                      : (empty_ ? nullptr : childShapes_.front().get());
  object_->setCollisionShape(empty_ ? placeholder() : shape);
}

void PhysicsBody::addShapeOf(Collider& c, Vec3 origin, Quat rotation) {
  Transform& t = c.transform();
  Vec3 scale = t.lossyScale();
  auto shape = c.createShape(scale, kind_ == Kind::Dynamic);
  if (!shape) return;
  Quat inverse = rotation.inverse();
  // The collider's centre in world space, taken back into the body's axes. With an unturned body
  // at (10, 0, 0), no centre-of-mass offset, and a collider object at (12, 1, 0) with centre (0,
  // 0.5, 0) and scale (1, 2, 1), that centre is (12, 2, 0) and local is (2, 2, 0).
  Vec3 local = inverse * (t.position() + t.rotation() * c.center.scaled(scale) - origin);
  compound_->addChildShape(pose(local, inverse * t.rotation()), shape.get());
  childShapes_.push_back(std::move(shape));
  childColliders_.push_back(&c);
}

void PhysicsBody::applySettings() {
  if (single_) return;
  Settings wanted = Settings::of(*rigidbody_);
  if (wanted == applied_) return;
  // The kind is passed to each collider's createShape and the centre of mass shifts every child,
  // while a new mass or drag leaves the shape as it is.
  bool reshape =
      wanted.kinematic != applied_.kinematic || wanted.centerOfMass != applied_.centerOfMass;
  removeFromWorld();
  kind_ = wanted.kinematic ? Kind::Kinematic : Kind::Dynamic;
  if (reshape) buildShape();
  configure();
}

PhysicsBody::Settings PhysicsBody::Settings::of(const Rigidbody& rb) {
  return {rb.mass, rb.drag, rb.angularDrag, rb.isKinematic, rb.useGravity, rb.centerOfMass};
}

void PhysicsBody::configure() {
  applied_ = Settings::of(*rigidbody_);
  updateMass();
  applyDamping();
  Transform& t = poseObject().transform();
  placeAt(t.position(), t.rotation());
  addToWorld();
}

void PhysicsBody::updateMass() {
  btRigidBody* body = rigid();
  if (kind_ == Kind::Dynamic) {
    float m = std::max(kMinMass, rigidbody_->mass);
    btVector3 inertia(0, 0, 0);
    body->getCollisionShape()->calculateLocalInertia(m, inertia);
    body->setMassProps(m, inertia);
    body->setCollisionFlags(body->getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
    // Forced, because Bullet ignores a plain change of state once deactivation has been disabled,
    // as it is after a kinematic spell.
    body->forceActivationState(ACTIVE_TAG);
  } else {
    body->setMassProps(0, btVector3(0, 0, 0));
    // setMassProps marks a massless body static; a kinematic one is not.
    body->setCollisionFlags((body->getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT) |
                            btCollisionObject::CF_KINEMATIC_OBJECT);
    body->forceActivationState(DISABLE_DEACTIVATION);
  }
  body->updateInertiaTensor();
  // addRigidBody hands the world's gravity to a dynamic body unless the flag forbids it, so
  // zeroing the gravity alone would not last.
  bool gravity = kind_ == Kind::Dynamic && rigidbody_->useGravity;
  body->setFlags(gravity ? body->getFlags() & ~BT_DISABLE_WORLD_GRAVITY
                         : body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
  body->setGravity(gravity ? world_.getGravity() : btVector3(0, 0, 0));
}

void PhysicsBody::applyDamping() {
  rigid()->setDamping(dampingOf(rigidbody_->drag), dampingOf(rigidbody_->angularDrag));
}

void PhysicsBody::placeAt(Vec3 position, Quat rotation) {
  btTransform t = pose(position + rotation * comOffset(), rotation);
  object_->setWorldTransform(t);
  object_->setInterpolationWorldTransform(t);
  // Bullet reads a kinematic body's pose from its motion state at each step, so a stale state
  // would pull it back.
  if (motion_) motion_->setWorldTransform(t);
  if (kind_ == Kind::Dynamic) object_->activate(true);
  // PhysicsWorld turns off the refresh of every box at each step, so a static object that moved
  // would still be found at its old place. Outside the world there is no box to refresh.
  if (inWorld_ && (kind_ == Kind::Static || kind_ == Kind::Trigger))
    world_.updateSingleAabb(object_.get());
}

void PhysicsBody::followObject() {
  Transform& t = poseObject().transform();
  Vec3 p = t.position();
  Quat r = t.rotation();
  if (p == lastPosition_ && r == lastRotation_) return;
  moveTo(p, r);
}

void PhysicsBody::moveTo(Vec3 position, Quat rotation) {
  placeAt(position, rotation);
  lastPosition_ = position;
  lastRotation_ = rotation;
}

void PhysicsBody::writeBack() {
  if (kind_ != Kind::Dynamic || !object_->isActive()) return;
  const btTransform& bt = object_->getWorldTransform();
  Quat r = fromBt(bt.getRotation()).normalized();
  Transform& t = poseObject().transform();
  // The reverse of placeAt: with an offset of (0, -1, 0) and no turn, a Bullet origin at (0, 4, 0)
  // puts the object at (0, 5, 0).
  t.setPositionAndRotation(fromBt(bt.getOrigin()) - r * comOffset(), r);
  // Read back from the Transform, so that rounding inside it cannot look like a move to
  // followObject, which would place and wake the body again.
  lastPosition_ = t.position();
  lastRotation_ = t.rotation();
}

void PhysicsBody::recordVelocity() {
  if (kind_ != Kind::Dynamic && kind_ != Kind::Kinematic) return;
  btRigidBody* body = rigid();
  preLinear_ = fromBt(body->getLinearVelocity());
  preAngular_ = fromBt(body->getAngularVelocity());
  preCenter_ = fromBt(body->getWorldTransform().getOrigin());
}

Vec3 PhysicsBody::pointVelocity(Vec3 worldPoint) const {
  if (kind_ != Kind::Dynamic && kind_ != Kind::Kinematic) return {};
  // A spin of (0, 2, 0) at an arm of (3, 0, 0) adds (0, 0, -6) to the linear velocity.
  return preLinear_ + preAngular_.cross(worldPoint - preCenter_);
}

void PhysicsBody::addToWorld() {
  if (inWorld_) return;
  // Two objects pair only when each one's mask holds the other's group. This default mask is 1 +
  // 64 = 65, so a kinematic body (4) or another static one (2) is not paired with a static one.
  int group = kStaticGroup, mask = kDynamicGroup | kBodyTriggerGroup;
  switch (kind_) {
    case Kind::Dynamic:
      group = kDynamicGroup, mask = kAll;
      break;
    case Kind::Kinematic:
      group = kKinematicGroup, mask = kDynamicGroup | kTriggerGroups;
      break;
    case Kind::Trigger:
      group = rigidbody_ ? kBodyTriggerGroup : kTriggerGroup;
      mask = rigidbody_ ? kAll : kDynamicGroup | kKinematicGroup | kBodyTriggerGroup;
      break;
    case Kind::Static:
      break;
  }
  if (empty_) mask = 0;
  if (kind_ == Kind::Trigger)
    world_.addCollisionObject(object_.get(), group, mask);
  else
    world_.addRigidBody(rigid(), group, mask);
  inWorld_ = true;
}

void PhysicsBody::removeFromWorld() {
  if (!inWorld_) return;
  if (kind_ == Kind::Trigger)
    world_.removeCollisionObject(object_.get());
  else
    world_.removeRigidBody(rigid());
  inWorld_ = false;
}

}  // namespace engine
