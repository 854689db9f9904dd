/*
 * Lists a light with the world while it is enabled, and picks the frame's light from that list.
 */
#include "engine/render/light.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace engine {

RIGWAY_REGISTER_COMPONENT(Light)

void Light::describe(TypeBuilder<Light>& t) {
  t.field("color", &Light::color);
  t.field("intensity", &Light::intensity);
  t.field("ambient", &Light::ambient);
  t.field("shadows", &Light::shadows);
  t.field("shadowDistance", &Light::shadowDistance);
}

void Light::OnEnable() {
  world().keepEnabled(*this, true);
}

void Light::OnDisable() {
  world().keepEnabled(*this, false);
}

Vec3 Light::direction() const {
  return transform().forward();
}

// Takes the first light in list order that is active and enabled. The result is null when there is
// none, so callers must check it.
Light* Light::main(const World& world) {
  for (Light* l : world.enabledComponents<Light>())
    if (l->isActiveAndEnabled()) return l;
  return nullptr;
}

}  // namespace engine
