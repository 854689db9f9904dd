// Keeps its object behind and above a target, looking at it, and eases towards that spot so bumps
// in the road do not shake the picture. The target is `target` when set, else the first active
// object tagged `followTag`, looked up again whenever the old one is gone or hidden (a new truck).
// It aims `lookAhead` metres in front of the target, so the road ahead stays in the picture above
// the truck; with speed it drops back by up to `speedDistance` and widens the camera's view by
// up to `speedFov` degrees, reached at `fullSpeed`, which is how speed reads on screen.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/live.h"
#include "engine/core/math.h"
#include "engine/data/type_builder.h"

namespace engine {

class ChaseCamera : public Component {
  RIGWAY_COMPONENT(ChaseCamera)
 public:
  static void describe(TypeBuilder<ChaseCamera>& t);

  Live<GameObject> target;
  std::string followTag = "Player";
  float distance = 8;
  float height = 3;
  // How high above the target's origin the camera aims.
  float lookHeight = 1;
  // Rate of the easing per second; 0 or less sticks to the target with no lag.
  float smoothing = 5;
  float lookAhead = 0;
  // Metres to the target's right (negative: left), for a view from the three-quarters.
  float sideOffset = 0;
  float speedFov = 0;
  float speedDistance = 0;
  float fullSpeed = 25;  // m/s

  // The object being followed this frame, or null.
  GameObject* currentTarget() const;
  // Where the camera wants to be for a target placed at `position` facing `forward`.
  Vec3 desiredPosition(Vec3 position, Vec3 forward) const;
  // 0 at a standstill, 1 at `fullSpeed` and above: how far the speed feel has gone.
  float speedShare() const { return speedShare_; }

  void Start() override;
  // The truck moves during physics, before Update, so following it here sees this frame's place.
  void Update() override;

 private:
  void follow(double dt);
  Vec3 heading(GameObject& t);

  void feelSpeed(GameObject& t, double dt);

  Live<GameObject> lastTarget_;
  Vec3 lastHeading_ = Vec3::forward();
  float speedShare_ = 0;
  float baseFov_ = -1;  // the camera's own field of view, before the speed widens it
};

}  // namespace engine
