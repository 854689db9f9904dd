// The scene's sun: a directional light shining along its object's forward axis, plus the ambient
// term that keeps the shadowed sides readable (a Sky, where there is one, gives the ambient from
// above and below instead). It casts shadows over `shadowDistance` metres around what the camera
// looks at. The renderer uses the first enabled one.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/data/type_builder.h"

namespace engine {

class Light : public Component {
  RIGWAY_COMPONENT(Light)
 public:
  static void describe(TypeBuilder<Light>& t);

  Color color{1, 0.97f, 0.92f, 1};
  float intensity = 1;
  Color ambient{0.35f, 0.38f, 0.42f, 1};
  bool shadows = true;
  float shadowDistance = 90;

  // Kept in the world's list of enabled ones, which the frame reads instead of searching; a
  // class built on this one must call these from its own.
  void OnEnable() override;
  void OnDisable() override;
  Vec3 direction() const;
  static Light* main(const World& world);
};

}  // namespace engine
