/*
 * Places its object behind a target and turns it to look ahead of it, once in Start and then on
 * each Update. Both go through `follow`, which finds the target, updates the speed feel, works out
 * the wanted spot from the flattened heading, then eases or jumps there. `lastTarget_` helps
 * decide which: a target other than the last one is met without easing. The speed share feeds both
 * the distance and the field of view.
 */
#include "engine/render/chase_camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"

namespace engine {

RIGWAY_REGISTER_COMPONENT(ChaseCamera)

void ChaseCamera::describe(TypeBuilder<ChaseCamera>& t) {
  t.field("target", &ChaseCamera::target);
  t.field("followTag", &ChaseCamera::followTag);
  t.field("distance", &ChaseCamera::distance);
  t.field("height", &ChaseCamera::height);
  t.field("lookHeight", &ChaseCamera::lookHeight);
  t.field("smoothing", &ChaseCamera::smoothing);
  t.field("lookAhead", &ChaseCamera::lookAhead);
  t.field("sideOffset", &ChaseCamera::sideOffset);
  t.field("speedFov", &ChaseCamera::speedFov);
  t.field("speedDistance", &ChaseCamera::speedDistance);
  t.field("fullSpeed", &ChaseCamera::fullSpeed);
}

GameObject* ChaseCamera::currentTarget() const {
  // An explicit target that is inactive gives null; the tag is not tried in its place.
  if (GameObject* t = target.get()) return t->activeInHierarchy() ? t : nullptr;
  if (followTag.empty()) return nullptr;
  return world().firstWithTag(followTag, &gameObject());
}

Vec3 ChaseCamera::desiredPosition(Vec3 position, Vec3 forward) const {
  // With distance 8, speedDistance 2 and a share of 0.5 the camera sits 9 behind.
  Vec3 right = Vec3::up().cross(forward);
  return position - forward * (distance + speedDistance * speedShare_) + Vec3::up() * height +
         right * sideOffset;
}

void ChaseCamera::feelSpeed(GameObject& t, double dt) {
  const auto* body = t.getComponent<Rigidbody>();
  float speed = body ? body->velocity().length() : 0.0f;
  float want = fullSpeed > 0 ? std::clamp(speed / fullSpeed, 0.0f, 1.0f) : 0.0f;
  // The feel follows the speed gently, so a bump or a respawn does not make the view jump.
  float k = dt > 0 ? 1.0f - std::exp(-2.0f * static_cast<float>(dt)) : 1.0f;
  speedShare_ += (want - speedShare_) * k;
  if (auto* cam = gameObject().getComponent<Camera>()) {
    // Taken once, before the first widening; reading it again later would add the speed's share on
    // top of itself.
    if (baseFov_ < 0) baseFov_ = cam->fieldOfView;
    cam->fieldOfView = baseFov_ + speedFov * speedShare_;
  }
}

Vec3 ChaseCamera::heading(GameObject& t) {
  // Flattened, so a truck nosing up a ramp or rolling over does not swing the camera under it.
  Vec3 f = t.transform().forward();
  f.y = 0;
  // A target pointing almost straight up or down has no usable flat direction, so the last good
  // one stands.
  if (f.length() > 0.05f) lastHeading_ = f.normalized();
  return lastHeading_;
}

void ChaseCamera::Start() {
  follow(0);
}

void ChaseCamera::Update() {
  follow(world().deltaTime());
}

void ChaseCamera::follow(double dt) {
  GameObject* t = currentTarget();
  if (!t) {
    lastTarget_.reset();
    return;
  }
  if (lastTarget_.get() != t) speedShare_ = 0;
  feelSpeed(*t, dt);
  Vec3 targetPos = t->transform().position();
  Vec3 ahead = heading(*t);
  Vec3 want = desiredPosition(targetPos, ahead);
  Vec3 pos = want;
  // A new target is met where it stands; only movement of the same target is eased.
  if (lastTarget_.get() == t && smoothing > 0) {
    // The exponential keeps the easing the same at different frame rates: smoothing 5 at 1/60 s
    // covers about 8% of the gap.
    float k = 1.0f - std::exp(-smoothing * static_cast<float>(dt));
    Vec3 from = transform().position();
    pos = from + (want - from) * k;
  }
  lastTarget_ = t;
  transform().setPosition(pos);
  Vec3 look = targetPos + ahead * lookAhead + Vec3::up() * lookHeight;
  // A look point on top of the camera would give no direction to turn to.
  if ((look - pos).length() > 1e-4f) transform().lookAt(look);
}

}  // namespace engine
