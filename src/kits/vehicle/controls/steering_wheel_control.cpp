/*
 * Turns a finger's circular movement around a widget into a steering value. Each sample runs
 * follow, which grabs, tracks or releases the finger and updates angle_, then places the picture
 * and marker, then adds the angle as a share of full lock. The finger is remembered by id between
 * frames, with the bearing it last had.
 */
#include "kits/vehicle/controls/steering_wheel_control.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "kits/vehicle/controls/control_touches.h"
#include "kits/vehicle/mobile_controls.h"

namespace kits {

namespace {
// Inside this part of the radius a small finger movement swings the bearing wildly.
constexpr float kDeadCentre = 0.15f;
constexpr float kMarkerRadius = 0.38f;  // of the wheel's size

// Brings a difference of bearings to the short way round. A finger crossing the bottom from 175 to
// -175 degrees differs by -350, which becomes 10.
float wrapDegrees(float d) {
  while (d > 180)
    d -= 360;
  while (d < -180)
    d += 360;
  return d;
}
}  // namespace

RIGWAY_REGISTER_COMPONENT(SteeringWheelControl)

void SteeringWheelControl::describe(engine::TypeBuilder<SteeringWheelControl>& t) {
  t.field("maxWheelAngle", &SteeringWheelControl::maxWheelAngle);
  t.field("returnSpeed", &SteeringWheelControl::returnSpeed);
  t.field("marker", &SteeringWheelControl::marker);
  t.field("wheelImage", &SteeringWheelControl::wheelImage);
}

std::optional<float> SteeringWheelControl::bearing(engine::Vec2 screenPos) const {
  auto r = controlScreenRect(world(), gameObject());
  if (!r) return std::nullopt;
  engine::Vec2 d = screenPos - r->center();
  // Half the shorter side, so on a 200 by 300 pixel wheel the radius is 100 and bearings within 15
  // pixels of the centre are empty.
  float radius = std::min(r->width(), r->height()) * 0.5f;
  if (d.length() < radius * kDeadCentre) return std::nullopt;
  // Screen y points down, so up is -y; clockwise from up is then atan2(x, -y).
  return std::atan2(d.x, -d.y) * engine::kRadToDeg;
}

void SteeringWheelControl::follow(float dt) {
  const auto* in = world().service<engine::Input>();
  // Looked up by id alone, so a finger that slides off the wheel keeps its hold until it lifts.
  const engine::Touch* t = in && finger_ ? in->findTouch(*finger_) : nullptr;
  if (t && t->phase == engine::TouchPhase::Ended) t = nullptr;
  if (!t) finger_.reset();
  if (!finger_) {
    if (const engine::Touch* grab = heldTouchOn(world(), gameObject())) {
      // A grab only notes the bearing and leaves angle_ alone, so the wheel does not jump to the
      // finger. A touch too near the centre does not grab yet.
      if (auto b = bearing(grab->position)) {
        finger_ = grab->fingerId;
        lastBearing_ = *b;
      }
    }
  } else if (auto b = bearing(t->position)) {
    // Adds the movement since the last frame. The bearing is noted even at full lock, so turning
    // back takes effect at once instead of first undoing the overshoot. Near the centre both
    // values stay as they are.
    angle_ = std::clamp(angle_ + wrapDegrees(*b - lastBearing_), -maxWheelAngle, maxWheelAngle);
    lastBearing_ = *b;
  }
  if (!finger_) {
    float step = std::max(0.0f, returnSpeed) * dt;
    // Snaps to 0 when the rest is within one step, so the wheel cannot swing past the centre. At
    // 360 degrees per second and 0.02 s the step is 7.2: 90 becomes 82.8, and 5 becomes 0.
    angle_ = std::fabs(angle_) <= step ? 0.0f : angle_ - std::copysign(step, angle_);
  }
}

void SteeringWheelControl::sample(MobileControls& out, float dt) {
  follow(dt);
  placeMarker();
  // With 180 degrees of lock, an angle of 90 adds 0.5.
  if (maxWheelAngle > 0) out.steer += angle_ / maxWheelAngle;
}

void SteeringWheelControl::placeMarker() {
  // Widgets turn counter-clockwise for a positive angle; a right turn turns the picture clockwise.
  if (auto* picture = wheelImage.get())
    picture->transform().setLocalRotation(engine::Quat::euler({0, 0, -angle_}));
  auto* m = marker.get();
  auto* own = gameObject().getComponent<engine::RectTransform>();
  if (!m || !own) return;
  float radius = std::min(own->sizeDelta.x, own->sizeDelta.y) * kMarkerRadius;
  float a = angle_ * engine::kDegToRad;
  // Sine for x and cosine for y put the marker at (0, radius) when centred and at (radius, 0) for
  // a 90 degree right turn.
  m->setAnchoredPosition({radius * std::sin(a), radius * std::cos(a)});
}

// Centres the wheel at once, without the spring, and forgets the finger so that it must grab anew.
void SteeringWheelControl::OnDisable() {
  finger_.reset();
  angle_ = 0;
  placeMarker();
}

}  // namespace kits
