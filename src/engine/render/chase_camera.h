// Keeps its object behind and above a target, looking at it, and eases towards that spot so bumps
// in the road do not shake the picture. The target is `target` when set, else the first active
// object tagged `followTag`, looked up again whenever the old one is gone or hidden (a new truck).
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

  // The object being followed this frame, or null.
  GameObject* currentTarget() const;
  // Where the camera wants to be for a target placed at `position` facing `forward`.
  Vec3 desiredPosition(Vec3 position, Vec3 forward) const;

  void Start() override;
  // The truck moves during physics, before Update, so following it here sees this frame's place.
  void Update() override;

 private:
  void follow(double dt);
  Vec3 heading(GameObject& t);

  Live<GameObject> lastTarget_;
  Vec3 lastHeading_ = Vec3::forward();
};

}  // namespace engine
