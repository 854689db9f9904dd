/*
 * Switches the camera between views and stores the choice in the prefs. The two chase views leave
 * the work to the ChaseCamera, fed with different numbers; bonnet and top-down disable it and
 * place this object's own transform in Update. Start records the chase camera's original numbers,
 * and apply relies on them whenever it returns to the plain chase view.
 */
#include "game/camera/camera_views.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/chase_camera.h"
#include "game/controls/game_actions.h"
#include "game/prefs/prefs.h"
#include "kits/vehicle/truck_controller.h"

namespace game {

RIGWAY_REGISTER_COMPONENT(CameraViews)

const char* CameraViews::viewName(int view) {
  switch (view) {
    case kCloseChase:
      return "close chase";
    case kBonnet:
      return "bonnet";
    case kTopDown:
      return "top-down";
    default:
      return "chase";
  }
}

void CameraViews::describe(engine::TypeBuilder<CameraViews>& t) {
  t.field("chase", &CameraViews::chase);
  t.field("currentView", &CameraViews::currentView);
  t.field("closeDistance", &CameraViews::closeDistance);
  t.field("closeHeight", &CameraViews::closeHeight);
  t.field("closeLookHeight", &CameraViews::closeLookHeight);
  t.field("bonnetHeight", &CameraViews::bonnetHeight);
  t.field("bonnetAhead", &CameraViews::bonnetAhead);
  t.field("topHeight", &CameraViews::topHeight);
  t.field("topSmoothing", &CameraViews::topSmoothing);
  t.op("NextView", &CameraViews::NextView);
  t.op("SetView", &CameraViews::SetView);
}

void CameraViews::Start() {
  // Read before the first apply, which overwrites these three fields; any later they could already
  // be the close view's numbers.
  if (engine::ChaseCamera* c = chase.get()) {
    chaseDistance_ = c->distance;
    chaseHeight_ = c->height;
    chaseLookHeight_ = c->lookHeight;
  }
  int saved = prefs::getInt(world(), keys::kCameraView);
  // A saved view this game does not have is the chase view.
  currentView = saved >= 0 && saved < kViewCount ? saved : kChase;
  // Calls apply directly, not SetView, so loading the saved view neither writes the pref again nor
  // logs a change.
  apply();
}

void CameraViews::NextView() {
  SetView((currentView + 1) % kViewCount);
}

// An unknown view is logged and changes nothing: the current view, the saved pref and the camera
// stay as they were.
void CameraViews::SetView(int view) {
  if (view < 0 || view >= kViewCount) {
    world().log().errorf("CameraViews: there is no camera view {}", view);
    return;
  }
  currentView = view;
  prefs::setInt(prefs::store(world()), keys::kCameraView, view);
  world().log().infof("camera: {}", viewName(view));
  apply();
}

void CameraViews::apply() {
  // Makes the top-down view jump to its place on its first frame instead of gliding in from
  // wherever the last view left the camera.
  placed_ = false;
  engine::ChaseCamera* c = chase.get();
  if (!c) return;
  bool chasing = currentView == kChase || currentView == kCloseChase;
  c->setEnabled(chasing);
  c->distance = currentView == kCloseChase ? closeDistance : chaseDistance_;
  c->height = currentView == kCloseChase ? closeHeight : chaseHeight_;
  c->lookHeight = currentView == kCloseChase ? closeLookHeight : chaseLookHeight_;
}

// The chase camera decides which truck is followed, even while disabled; without one there is no
// target and Update places nothing.
engine::GameObject* CameraViews::target() const {
  if (engine::ChaseCamera* c = chase.get()) return c->currentTarget();
  return nullptr;
}

void CameraViews::Update() {
  // Handled first, so a newly chosen bonnet or top-down view is placed in the same frame.
  if (actionDown(world(), GameAction::kCamera)) NextView();
  if (currentView != kBonnet && currentView != kTopDown) return;
  engine::GameObject* truck = target();
  if (!truck) return;
  if (currentView == kBonnet)
    placeBonnet(*truck);
  else
    placeTopDown(*truck, world().deltaTime());
}

void CameraViews::placeBonnet(engine::GameObject& truck) {
  const engine::Transform& t = truck.transform();
  // Ends as the z of the foremost wheel, or 0 without a controller or a wheel ahead of the origin.
  // Wheels at 1.5 and -1.5 with bonnetAhead 0.5 put the eye at z 2.
  float front = 0;
  if (auto* c = truck.getComponent<kits::TruckController>())
    for (const engine::Vec3& w : c->wheelPositions)
      front = std::max(front, w.z);
  engine::Vec3 eye{0, bonnetHeight, front + bonnetAhead};
  transform().setPosition(t.position() + t.rotation() * eye);
  transform().setRotation(t.rotation());
}

// From high above, the road ahead at the top of the screen; it turns as the truck turns, but
// not as it pitches over a bump.
void CameraViews::placeTopDown(engine::GameObject& truck, double dt) {
  engine::Vec3 f = truck.transform().forward();
  f.y = 0;
  // When the truck points almost straight up or down, too little is left of the flattened
  // direction to trust, so the last heading is kept.
  if (f.length() > 0.05f) heading_ = f.normalized();
  engine::Vec3 want = truck.transform().position() + engine::Vec3::up() * topHeight;
  engine::Vec3 pos = want;
  if (placed_ && topSmoothing > 0) {
    // The share of the remaining gap to close this frame, shaped so that the glide does not depend
    // on frame rate: topSmoothing 5 and dt 0.02 give about 0.095. Zero smoothing skips this and
    // snaps to the target.
    float k = 1.0f - std::exp(-topSmoothing * static_cast<float>(dt));
    pos = transform().position() + (want - transform().position()) * k;
  }
  placed_ = true;
  transform().setPosition(pos);
  // The view is straight down, parallel to world up, so the heading serves as the up direction
  // instead.
  transform().lookAt(pos - engine::Vec3::up(), heading_);
}

}  // namespace game
