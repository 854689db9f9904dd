/*
 * Turns what the truck's wheels and body are doing into dust, skid marks, tyre squeal, splashes
 * and sparks. Update looks up the ground now and then and keeps the answer, then works from the
 * body's velocity and from the controls and wheel contacts of the TruckController beside it;
 * without both components it does nothing. Collisions are handled apart, as they come.
 */
#include "kits/vehicle/truck_effects.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/raycast_hit.h"
#include "engine/physics/rigidbody.h"
#include "kits/vehicle/ground_surface.h"
#include "kits/vehicle/truck_controller.h"

namespace kits {

namespace {

// Dust puffs per metre travelled, spread over the rear wheels.
constexpr float kDustPerMetre = 1.6f;
constexpr float kDustFromSpeed = 2.5f;  // m/s before the wheels raise any
constexpr double kSplashGap = 0.6;      // seconds between splashes of one plunge
constexpr float kBrakeSlideSpeed = 7;   // m/s at which a locked brake leaves marks

}  // namespace

RIGWAY_REGISTER_COMPONENT(TruckEffects)

void TruckEffects::describe(engine::TypeBuilder<TruckEffects>& t) {
  t.field("dust", &TruckEffects::dust);
  t.field("splash", &TruckEffects::splash);
  t.field("sparks", &TruckEffects::sparks);
  t.field("skidMarks", &TruckEffects::skidMarks);
  t.field("tyreSound", &TruckEffects::tyreSound);
  t.field("splashSound", &TruckEffects::splashSound);
  t.field("splashTag", &TruckEffects::splashTag);
  t.field("sparkSpeed", &TruckEffects::sparkSpeed);
  t.field("slideSpeed", &TruckEffects::slideSpeed);
}

// The ray starts 1 m above the truck's origin and runs 2.5 m along its own down axis, so it ends
// 1.5 m below the origin. The nearest GroundSurface on the hit object or its parents wins, which
// lets one on a parent cover a whole stretch.
const GroundSurface* TruckEffects::groundBelow() const {
  const auto* physics = world().service<engine::PhysicsWorld>();
  if (!physics) return nullptr;
  // From inside the truck's own body, which a ray starting there does not see, down past the
  // wheels.
  engine::Vec3 from = transform().position() + transform().up() * 1.0f;
  engine::RaycastHit hit;
  if (!physics->raycast(from, -transform().up(), 2.5f, hit) || !hit.gameObject) return nullptr;
  for (const engine::GameObject* o = hit.gameObject; o; o = o->parent())
    if (const auto* g = o->getComponent<GroundSurface>()) return g;
  return nullptr;
}

// Without a model for the wheel, the truck's own origin stands in for its centre.
engine::Vec3 TruckEffects::wheelContact(const TruckController& truck, int wheel) const {
  const auto& objects = truck.wheelObjects;
  engine::Vec3 centre = static_cast<std::size_t>(wheel) < objects.size() && objects[wheel]
                            ? objects[static_cast<std::size_t>(wheel)]->transform().position()
                            : transform().position();
  return centre - transform().up() * truck.wheelRadius;
}

void TruckEffects::Update() {
  const auto* truck = gameObject().getComponent<TruckController>();
  const auto* body = gameObject().getComponent<engine::Rigidbody>();
  if (!truck || !body) return;
  // Game time may be set back (a replay starts where its run began): that looks again too.
  double now = world().time();
  if (now < groundCheckedAt_ || now - groundCheckedAt_ >= kGroundCheckEvery) {
    groundCheckedAt_ = now;
    const GroundSurface* ground = groundBelow();
    groundKind_ = ground ? ground->kind : "";
    groundDusty_ = ground && ground->dusty();
  }
  engine::Vec3 v = body->velocity();
  float dt = static_cast<float>(world().deltaTime());
  if (groundDusty_) throwDust(*truck, v, dt);
  // Runs even without a slide, since it also ends the marks and silences the tyres.
  markSlides(*truck, v);
}

void TruckEffects::throwDust(const TruckController& truck, engine::Vec3 velocity, float dt) {
  auto* e = dust.get();
  float speed = velocity.length();
  if (!e || speed < kDustFromSpeed || dt <= 0) return;
  // Fractions of a puff are carried over: at 10 m/s and 0.02 s a frame adds 0.32, so the fourth
  // brings 1.28, one puff is due and 0.28 stays.
  dustOwed_ += speed * dt * kDustPerMetre;
  int n = static_cast<int>(dustOwed_);
  dustOwed_ -= static_cast<float>(n);
  // Rear wheels first: the front ones run in their dust.
  for (int w = truck.wheelCount() - 1; w >= 0 && n > 0; --w, --n)
    if (truck.wheelOnGround(w)) e->emitAt(wheelContact(truck, w), velocity * 0.25f, 1);
}

void TruckEffects::markSlides(const TruckController& truck, engine::Vec3 velocity) {
  float side = std::fabs(velocity.dot(transform().right()));
  float speed = velocity.length();
  const DriveControls& c = truck.controls();
  bool locked = (c.brake > 0.6f && speed > kBrakeSlideSpeed) || (c.handbrake && speed > 3);
  // 1 m/s of side speed over slideSpeed gives 0.25, while locked wheels count for at least 0.6
  // even when running straight.
  float slide = std::max((side - slideSpeed) / 4.0f, locked ? 0.6f : 0.0f);
  sliding_ = slide > 0;
  auto* marks = skidMarks.get();
  // Near rest the velocity is too small to give a direction, and at 0 it would mean dividing by
  // zero.
  engine::Vec3 heading = speed > 0.5f ? velocity / speed : transform().forward();
  for (int w = 0; w < truck.wheelCount(); ++w) {
    if (!marks) break;
    if (sliding_ && truck.wheelOnGround(w))
      marks->addPoint(w, wheelContact(truck, w), transform().up(), heading,
                      std::clamp(0.4f + slide, 0.0f, 1.0f));
    else
      marks->breakLane(w);
  }
  squeal(sliding_ ? std::clamp(0.35f + slide, 0.0f, 1.0f) : 0.0f);
}

void TruckEffects::squeal(float slide) {
  auto* s = tyreSound.get();
  if (!s) return;
  s->loop = true;
  s->volume = slide;
  // Played only when silent, so a lasting slide does not restart the clip on each frame.
  if (slide > 0 && !s->isPlaying()) s->play();
  if (slide <= 0 && s->isPlaying()) s->stop();
}

void TruckEffects::OnCollisionEnter(const engine::Collision& collision) {
  const std::string& tag = collision.gameObject ? collision.gameObject->tag() : collision.tag();
  // Tested before the knock, so a splash needs no minimum speed and never throws sparks.
  if (tag == splashTag) {
    if (world().time() - lastSplash_ < kSplashGap) return;
    lastSplash_ = world().time();
    const auto* body = gameObject().getComponent<engine::Rigidbody>();
    engine::Vec3 v = body ? body->velocity() : engine::Vec3{};
    if (auto* e = splash.get()) e->emitAt(collision.point, v * 0.3f, e->maxParticles);
    if (auto* s = splashSound.get()) s->play();
    return;
  }
  float knock = collision.relativeVelocity.length();
  if (knock < sparkSpeed) return;
  // Six particles per m/s: a knock of 5 gives 30, and from about 13.3 the count stays at 80.
  if (auto* e = sparks.get())
    e->emitAt(collision.point, {}, static_cast<int>(std::min(80.0f, knock * 6)));
}

// Ends the squeal and the marks here, so that neither is left over from the last Update.
void TruckEffects::OnDisable() {
  if (auto* s = tyreSound.get()) s->stop();
  sliding_ = false;
  if (auto* marks = skidMarks.get())
    for (int w = 0; w < 16; ++w)
      marks->breakLane(w);
}

}  // namespace kits
