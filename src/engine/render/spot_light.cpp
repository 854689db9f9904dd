#include "engine/render/spot_light.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace engine {

RIGWAY_REGISTER_COMPONENT(SpotLight)

void SpotLight::describe(TypeBuilder<SpotLight>& t) {
  t.field("color", &SpotLight::color);
  t.field("intensity", &SpotLight::intensity);
  t.field("range", &SpotLight::range);
  t.field("angle", &SpotLight::angle);
}

Vec3 SpotLight::position() const {
  return transform().position();
}

Vec3 SpotLight::direction() const {
  return transform().forward();
}

// Listed while enabled, so the renderer finds it each frame without searching the scene.
void SpotLight::OnEnable() {
  world().keepEnabled(*this, true);
}

void SpotLight::OnDisable() {
  world().keepEnabled(*this, false);
}

}  // namespace engine
