/*
 * Presses the buttons of the active shortcuts in two passes: it first gathers those reachable on
 * the current layout, then clicks them.
 */
#include "engine/ui/focus_loss_shortcut.h"

#include <vector>

#include "engine/core/world.h"
#include "engine/ui/key_shortcut.h"
#include "engine/ui/widget_tree.h"

namespace engine {

RIGWAY_REGISTER_COMPONENT(FocusLossShortcut)

void FocusLossShortcut::describe(TypeBuilder<FocusLossShortcut>& t) {
  t.field("button", &FocusLossShortcut::button);
}

void FocusLossShortcut::runAll(World& world, Vec2 screen) {
  std::vector<FocusLossShortcut*> shortcuts;
  for (FocusLossShortcut* s : world.findAll<FocusLossShortcut>())
    if (s->isActiveAndEnabled()) shortcuts.push_back(s);
  // Without an active shortcut the widgets need not be collected.
  if (shortcuts.empty()) return;
  std::vector<WidgetEntry> widgets = collectWidgets(world);
  // Live handles, because one click may end a button that is still waiting in this list.
  std::vector<Live<Button>> due;
  for (FocusLossShortcut* s : shortcuts)
    if (buttonReachable(s->button.get(), widgets, screen)) due.push_back(s->button);
  for (Live<Button>& b : due)
    if (Button* button = b.get()) button->click();
}

}  // namespace engine
