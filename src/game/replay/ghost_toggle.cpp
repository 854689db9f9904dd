/*
 * Flips the stored ghost setting between 0 and 1, then words the label from the store. Enabling
 * reads the store again, so the label follows a value changed elsewhere.
 */
#include "game/replay/ghost_toggle.h"

#include "engine/core/world.h"
#include "engine/ui/text.h"
#include "game/prefs/prefs.h"

namespace game {

RIGWAY_REGISTER_COMPONENT(GhostToggle)

void GhostToggle::describe(engine::TypeBuilder<GhostToggle>& t) {
  t.field("label", &GhostToggle::label);
  t.op("Toggle", &GhostToggle::Toggle);
}

void GhostToggle::OnEnable() {
  show();
}

void GhostToggle::Toggle() {
  engine::Store& store = prefs::store(world());
  // Anything but 0 counts as on and turns to 0.
  prefs::setInt(store, keys::kShowGhost, prefs::getInt(store, keys::kShowGhost) == 0 ? 1 : 0);
  show();
}

void GhostToggle::show() {
  bool on = prefs::getInt(world(), keys::kShowGhost) != 0;
  if (label) label->setText(on ? "GHOST: ON" : "GHOST: OFF");
}

}  // namespace game
