/*
 * Awake hooks a listener onto the button beside this component, and each click then runs apply
 * over the two lists.
 */
#include "engine/ui/show_hide_on_click.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"

namespace engine {

RIGWAY_REGISTER_COMPONENT(ShowHideOnClick)

void ShowHideOnClick::describe(TypeBuilder<ShowHideOnClick>& t) {
  t.field("show", &ShowHideOnClick::show);
  t.field("hide", &ShowHideOnClick::hide);
}

void ShowHideOnClick::Awake() {
  // A second listener would run apply twice for one click.
  if (hooked_) return;
  auto* button = gameObject().getComponent<Button>();
  if (!button) {
    world().log().errorf("ShowHideOnClick on '{}': there is no button on this object",
                         gameObject().name());
    return;
  }
  hooked_ = true;
  // The button outlives nothing of ours: both sit on the same object.
  button->addListener([this] {
    // The listener stays on the button while this component is disabled, so the state is checked
    // at click time.
    if (isActiveAndEnabled()) apply();
  });
}

void ShowHideOnClick::apply() {
  for (auto& o : hide)
    if (o) o->setActive(false);
  for (auto& o : show)
    if (o) o->setActive(true);
}

}  // namespace engine
