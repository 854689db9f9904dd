/*
 * Turns Bullet's contact manifolds into events for newly begun contacts, then reports each event
 * to both sides. Gathering compares this step's touching collider pairs with the previous step's
 * set and so must run once per step. Delivery is separate and works from Live handles, because the
 * components it calls may remove colliders or bodies named in later events.
 */
#include "engine/physics/contact_tracker.h"

#include <btBulletDynamicsCommon.h>

#include <tuple>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics_body.h"

namespace engine {

namespace {

// Bullet keeps points a little apart in its manifolds; only these count as touching.
constexpr float kTouching = 0.01f;

using SentKey = std::tuple<const GameObject*, const Collider*, bool>;

// Reports one side's view of a contact to the collider's own object and, when different, to its
// body's object. `isA` tells whether `self` is side A; for side B the normal and velocity change
// sign.
void sendSide(World& world, Collider& self, Rigidbody* selfBody, Collider& other,
              Rigidbody* otherBody, const ContactEvent& e, bool isA, std::set<SentKey>& sent) {
  GameObject* targets[2] = {&self.gameObject(), nullptr};
  if (selfBody && &selfBody->gameObject() != targets[0]) targets[1] = &selfBody->gameObject();
  Collision c;
  c.gameObject = otherBody ? &otherBody->gameObject() : &other.gameObject();
  c.collider = &other;
  c.rigidbody = otherBody;
  c.point = e.point;
  c.normal = isA ? e.normalOnA : -e.normalOnA;
  c.relativeVelocity = isA ? e.velocityOfAOnB : -e.velocityOfAOnB;
  for (GameObject* target : targets) {
    // The set spans a whole delivery: if two colliders of one body hit the same ground collider,
    // the body's object hears of that ground once, while each collider's own object still hears of
    // it.
    if (!target || !sent.insert({target, &other, e.trigger}).second) continue;
    if (e.trigger)
      world.sendTriggerEnter(*target, other);
    else
      world.sendCollisionEnter(*target, c);
  }
}

}  // namespace

std::vector<ContactEvent> ContactTracker::gather(btDispatcher& dispatcher) {
  std::vector<ContactEvent> events;
  std::set<std::pair<uint64_t, uint64_t>> now;
  for (int i = 0, n = dispatcher.getNumManifolds(); i < n; ++i) {
    btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
    auto* a = static_cast<PhysicsBody*>(m->getBody0()->getUserPointer());
    auto* b = static_cast<PhysicsBody*>(m->getBody1()->getUserPointer());
    if (!a || !b) continue;
    // A body's own trigger overlaps the body all the time; that is no contact.
    if (a->rigidbody() && a->rigidbody() == b->rigidbody()) continue;
    for (int j = 0; j < m->getNumContacts(); ++j) {
      const btManifoldPoint& pt = m->getContactPoint(j);
      // The distance is negative when the shapes overlap, so penetrating points pass this test.
      if (pt.getDistance() > kTouching) continue;
      Collider* ca = a->colliderAt(pt.m_index0);
      Collider* cb = b->colliderAt(pt.m_index1);
      if (!ca || !cb || ca == cb) continue;
      // Ordering the ids makes (7, 3) and (3, 7) one key. The type is spelled out because
      // std::minmax returns references to temporaries here, which `auto` would leave dangling.
      std::pair<uint64_t, uint64_t> key = std::minmax(ca->physicsId(), cb->physicsId());
      // The insert must come first: a continuing contact has to enter `now` too, or it would count
      // as new in the next step. It also drops further points of a pair already seen.
      if (!now.insert(key).second || touching_.count(key)) continue;
      ContactEvent e;
      e.colliderA = ca;
      e.colliderB = cb;
      e.bodyA = a->rigidbody();
      e.bodyB = b->rigidbody();
      e.trigger =
          a->kind() == PhysicsBody::Kind::Trigger || b->kind() == PhysicsBody::Kind::Trigger;
      e.point = (fromBt(pt.getPositionWorldOnA()) + fromBt(pt.getPositionWorldOnB())) * 0.5f;
      // Bullet's normal on B points from B toward A, the direction normalOnA needs.
      e.normalOnA = fromBt(pt.m_normalWorldOnB);
      e.velocityOfAOnB = a->pointVelocity(e.point) - b->pointVelocity(e.point);
      events.push_back(std::move(e));
    }
  }
  // Pairs that parted are absent from the new set, so they are reported again when they next
  // touch.
  touching_ = std::move(now);
  return events;
}

void ContactTracker::deliver(World& world, const std::vector<ContactEvent>& events) {
  std::set<SentKey> sent;
  for (const ContactEvent& e : events) {
    Collider* a = e.colliderA.get();
    Collider* b = e.colliderB.get();
    if (!a || !b) continue;
    sendSide(world, *a, e.bodyA.get(), *b, e.bodyB.get(), e, true, sent);
    // The handlers just called may have removed either collider, so the handles are read again
    // before the second side is told.
    a = e.colliderA.get();
    b = e.colliderB.get();
    if (!a || !b) continue;
    sendSide(world, *b, e.bodyB.get(), *a, e.bodyA.get(), e, false, sent);
  }
}

}  // namespace engine
