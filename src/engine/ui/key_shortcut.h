// A key that presses an on-screen button: Escape for the pause button, and for the pause panel's
// resume button while that panel is up. A shortcut may name an input action instead ("Pause"),
// so that whatever key or controller button the player bound to it presses the button. The UiSystem
// runs the shortcuts at the input step. A shortcut fires only while its button could be clicked by
// hand (shown, interactable and not covered by another widget), so one key can serve several
// buttons that never show together.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/live.h"
#include "engine/core/math.h"
#include "engine/data/type_builder.h"
#include "engine/input/key.h"
#include "engine/ui/button.h"

namespace engine {

class Input;
class World;
struct WidgetEntry;

// Whether a finger could click B now: shown, interactable, and the topmost widget at its centre.
bool buttonReachable(const Button* b, const std::vector<WidgetEntry>& widgets, Vec2 screen);

class KeyShortcut : public Component {
  RIGWAY_COMPONENT(KeyShortcut)
 public:
  static void describe(TypeBuilder<KeyShortcut>& t);

  std::string key;     // as scene files name keys: "Escape", "P", "Space"
  std::string action;  // an action of the InputActions service; used instead of `key` when bound
  Live<Button> button;

  // Kept in the world's list of enabled ones, which the frame reads instead of searching; a
  // class built on this one must call these from its own.
  void OnEnable() override;
  void OnDisable() override;
  // Parsed again only when `key` has changed since the last time: it is asked every frame.
  std::optional<Key> parsedKey() const;
  // The button as a finger would find it now: shown, interactable, and the topmost widget at its
  // centre.
  bool buttonReachable(const std::vector<WidgetEntry>& widgets, Vec2 screen) const;

  // Clicks the buttons of every shortcut whose key went down this frame. Which buttons qualify is
  // settled before any is clicked, so a click that opens a panel cannot hand the same key press
  // on to a button of that panel.
  static void runAll(World& world, const Input& input, Vec2 screen);

 private:
  bool reportedBadKey_ = false;
  mutable std::string parsedFrom_;
  mutable std::optional<Key> parsed_;
  mutable bool parsedOnce_ = false;
};

}  // namespace engine
