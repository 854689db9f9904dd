// A button the game presses by itself when its window loses the player's attention (the focus
// goes to another window, or the window is minimised): the level's pause button, so a player
// who looks away finds the level paused, as the pause button leaves it, and resumes it by hand.
// Like a key shortcut it fires only while its button could be clicked by hand, so a level that is
// already paused, over, or behind a loading panel is left as it is. Nothing is pressed when the
// window gets the focus back.
#pragma once

#include "engine/core/component.h"
#include "engine/core/live.h"
#include "engine/core/math.h"
#include "engine/data/type_builder.h"
#include "engine/ui/button.h"

namespace engine {

class World;

class FocusLossShortcut : public Component {
  RIGWAY_COMPONENT(FocusLossShortcut)
 public:
  static void describe(TypeBuilder<FocusLossShortcut>& t);

  Live<Button> button;

  // Clicks the reachable buttons of every shortcut; the UiSystem calls it in the frame the focus
  // is lost. Which buttons qualify is settled before any is clicked.
  static void runAll(World& world, Vec2 screen);
};

}  // namespace engine
