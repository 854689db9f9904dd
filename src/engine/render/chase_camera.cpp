#include "engine/render/chase_camera.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace engine {

RIGWAY_REGISTER_COMPONENT(ChaseCamera)

void ChaseCamera::describe(TypeBuilder<ChaseCamera>& t) {
  t.field("target", &ChaseCamera::target);
  t.field("followTag", &ChaseCamera::followTag);
  t.field("distance", &ChaseCamera::distance);
  t.field("height", &ChaseCamera::height);
  t.field("lookHeight", &ChaseCamera::lookHeight);
  t.field("smoothing", &ChaseCamera::smoothing);
}

GameObject* ChaseCamera::currentTarget() const {
  if (GameObject* t = target.get()) return t->activeInHierarchy() ? t : nullptr;
  if (followTag.empty()) return nullptr;
  return world().firstWithTag(followTag, &gameObject());
}

Vec3 ChaseCamera::desiredPosition(Vec3 position, Vec3 forward) const {
  return position - forward * distance + Vec3::up() * height;
}

Vec3 ChaseCamera::heading(GameObject& t) {
  // Flattened, so a truck nosing up a ramp or rolling over does not swing the camera under it.
  Vec3 f = t.transform().forward();
  f.y = 0;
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
  Vec3 targetPos = t->transform().position();
  Vec3 want = desiredPosition(targetPos, heading(*t));
  Vec3 pos = want;
  // A new target is met where it stands; only movement of the same target is eased.
  if (lastTarget_.get() == t && smoothing > 0) {
    float k = 1.0f - std::exp(-smoothing * static_cast<float>(dt));
    Vec3 from = transform().position();
    pos = from + (want - from) * k;
  }
  lastTarget_ = t;
  transform().setPosition(pos);
  Vec3 look = targetPos + Vec3::up() * lookHeight;
  if ((look - pos).length() > 1e-4f) transform().lookAt(look);
}

}  // namespace engine
