/*
 * Exposes the sky's settings as named fields and keeps the component on the world's enabled list
 * while it is on, which is where main() looks it up.
 */
#include "engine/render/sky.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace engine {

RIGWAY_REGISTER_COMPONENT(Sky)

void Sky::describe(TypeBuilder<Sky>& t) {
  t.field("zenithColor", &Sky::zenithColor);
  t.field("horizonColor", &Sky::horizonColor);
  t.field("skyAmbient", &Sky::skyAmbient);
  t.field("groundAmbient", &Sky::groundAmbient);
  t.field("fogStart", &Sky::fogStart);
  t.field("fogEnd", &Sky::fogEnd);
  t.field("cloudCover", &Sky::cloudCover);
  t.field("cloudSpeed", &Sky::cloudSpeed);
  t.field("cloudTexture", &Sky::cloudTexture);
}

// Takes the front of that list, so further enabled skies are ignored; null when there is none.
Sky* Sky::main(const World& world) {
  auto skies = world.enabledComponents<Sky>();
  return skies.empty() ? nullptr : skies.front();
}

// Listed while enabled, so the renderer finds it each frame without searching the scene.
void Sky::OnEnable() {
  world().keepEnabled(*this, true);
}

void Sky::OnDisable() {
  world().keepEnabled(*this, false);
}

}  // namespace engine
