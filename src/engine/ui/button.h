// A pressable widget. A click calls one operation by name on a component of the target object,
// with an optional argument written as text in the scene (parsed for the operation's kind), so
// menus are wired in scene data rather than in code. Without a target object the operation goes
// to the live `Instance` of the target type.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/live.h"
#include "engine/data/type_builder.h"

namespace engine {

struct BoundOp;

class Button : public Component {
  RIGWAY_COMPONENT(Button)
 public:
  static void describe(TypeBuilder<Button>& t);

  Live<GameObject> target;
  std::string targetType;  // a component type on the target, as scene files spell it
  std::string method;      // an operation that type registered
  std::string argument;    // empty for an operation without argument
  bool interactable = true;
  // On a game controller: whether the focus may rest here (driving controls say no), whether B
  // presses it (the screen's way back), whether the focus starts here when its screen comes up,
  // and the neighbours the d-pad moves to (else the nearest button that way).
  bool focusable = true;
  bool cancel = false;
  bool firstFocus = false;
  // The focus also starts here while this object is shown (the level to play next).
  Live<GameObject> firstFocusWhileShown;
  Live<GameObject> navUp;
  Live<GameObject> navDown;
  Live<GameObject> navLeft;
  Live<GameObject> navRight;

  // Calls the bound operation (and any listeners) under the engine's guard. A button that is not
  // interactable or not active does nothing; a binding that does not resolve logs an error line
  // naming the button. True when the operation ran without throwing.
  bool click();
  void Click() { click(); }

  bool boundTo(const std::string& type, const std::string& op, const std::string& arg = {}) const;
  // For code-built widgets that have no scene binding.
  void addListener(std::function<void()> listener);

  // Visual state, kept by the UiSystem.
  bool hovered() const { return hovered_; }
  bool pressed() const { return pressed_; }
  bool hasFocus() const { return hasFocus_; }

  void OnDisable() override;

 private:
  friend class UiSystem;
  friend class FocusNavigator;

  bool hasBinding() const;
  bool callBinding();
  std::string resolveInstance(BoundOp& out);

  bool hovered_ = false;
  bool pressed_ = false;
  bool hasFocus_ = false;
  std::vector<std::function<void()>> listeners_;
};

}  // namespace engine
