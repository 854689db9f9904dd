// A cone of light from its object along the object's forward axis: a truck's headlights. The
// renderer lights the world with the few enabled ones nearest the camera.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/data/type_builder.h"

namespace engine {

class SpotLight : public Component {
  RIGWAY_COMPONENT(SpotLight)
 public:
  static void describe(TypeBuilder<SpotLight>& t);

  Color color{1, 0.95f, 0.85f, 1};
  float intensity = 2;
  // Metres; the light fades to nothing there.
  float range = 30;
  // Full width of the cone, degrees; the edge softens over the outer fifth.
  float angle = 50;

  Vec3 position() const;
  Vec3 direction() const;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
