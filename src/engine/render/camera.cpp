/*
 * Turns a component's transform and lens fields into view and projection matrices, and maps
 * between pixels and world points. Cameras enter and leave the world's list as they are enabled
 * and disabled, and `main` picks from that list. The two pixel mappings share the same field of
 * view and aspect arithmetic, so a change to one needs its inverse in the other.
 */
#include "engine/render/camera.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace engine {

RIGWAY_REGISTER_COMPONENT(Camera)

void Camera::describe(TypeBuilder<Camera>& t) {
  t.field("fieldOfView", &Camera::fieldOfView);
  t.field("nearClip", &Camera::nearClip);
  t.field("farClip", &Camera::farClip);
  t.field("clearColor", &Camera::clearColor);
}

void Camera::OnEnable() {
  world().keepEnabled(*this, true);
}

void Camera::OnDisable() {
  world().keepEnabled(*this, false);
}

// Takes the first listed camera that passes isActiveAndEnabled, so list order decides when several
// do.
Camera* Camera::main(const World& world) {
  for (Camera* c : world.enabledComponents<Camera>())
    if (c->isActiveAndEnabled()) return c;
  return nullptr;
}

namespace {
float aspectOf(Vec2 screenSize) {
  return screenSize.y > 0 ? screenSize.x / screenSize.y : 1.0f;
}
}  // namespace

Ray Camera::screenPointToRay(Vec2 px, Vec2 screenSize) const {
  float w = screenSize.x > 0 ? screenSize.x : 1;
  float h = screenSize.y > 0 ? screenSize.y : 1;
  float ndcX = 2.0f * px.x / w - 1.0f;
  float ndcY = 1.0f - 2.0f * px.y / h;
  float tanHalf = std::tan(fieldOfView * kDegToRad * 0.5f);
  // The eye-space direction has z = 1, so scaling it by nearClip puts the origin on the near
  // plane. At 800 x 600 and 60 degrees, pixel (800, 300) gives ndc (1, 0) and eye (0.77, 0, 1).
  Vec3 eye{ndcX * tanHalf * aspectOf(screenSize), ndcY * tanHalf, 1.0f};
  Quat r = transform().rotation();
  return Ray{transform().position() + r * (eye * nearClip), (r * eye).normalized()};
}

Vec3 Camera::worldToScreenPoint(Vec3 world, Vec2 screenSize) const {
  Vec3 eye = transform().rotation().inverse() * (world - transform().position());
  float tanHalf = std::tan(fieldOfView * kDegToRad * 0.5f);
  // Behind the camera the projection mirrors; keep the sign of depth so callers can tell.
  float depth = std::fabs(eye.z) > 1e-6f ? eye.z : 1e-6f;
  float ndcX = eye.x / (depth * tanHalf * aspectOf(screenSize));
  float ndcY = eye.y / (depth * tanHalf);
  return {(ndcX + 1.0f) * 0.5f * screenSize.x, (1.0f - ndcY) * 0.5f * screenSize.y, eye.z};
}

Mat4 Camera::viewMatrix() const {
  return Mat4::view(transform().position(), transform().rotation());
}

Mat4 Camera::projectionMatrix(float aspect) const {
  return Mat4::perspective(fieldOfView, aspect, nearClip, farClip);
}

}  // namespace engine
