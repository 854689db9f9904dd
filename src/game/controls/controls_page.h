// The controls page of the settings: every action with its two keys and its controller control,
// each a button. Pressing one waits for the key (or the controller button, trigger or stick)
// to put there; Escape leaves it as it was, Backspace clears a key. A key or control another
// action uses is refused with a message, as are the keys the game keeps. Every change is saved
// at once, and "reset" puts the defaults back. The rows are the scene's; the page fills them in
// from the bindings, so a new action needs only a new row.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/live.h"
#include "engine/data/type_builder.h"
#include "engine/input/pad.h"

namespace engine {
class Input;
class InputActions;
class Text;
}  // namespace engine

namespace game {

class ControlsPage : public engine::Component {
  RIGWAY_COMPONENT(ControlsPage)
 public:
  static void describe(engine::TypeBuilder<ControlsPage>& t);

  // How long the page waits for a key or a control, in real seconds.
  static constexpr double kWaitSeconds = 8;

  std::vector<engine::Live<engine::GameObject>> rows;
  std::vector<engine::Live<engine::Text>> captions;
  std::vector<engine::Live<engine::Text>> key1Labels;
  std::vector<engine::Live<engine::Text>> key2Labels;
  std::vector<engine::Live<engine::Text>> padLabels;
  engine::Live<engine::Text> status;
  // What the page is waiting for: -1 nothing, else the row; the slot is 0 or 1 for a key, 2 for
  // the controller.
  int waitingRow = -1;
  int waitingSlot = 0;

  void BindKey1(int row);
  void BindKey2(int row);
  void BindPad(int row);
  void ResetControls();
  void CancelBinding();
  // The settings' CONTROLS and the page's DONE (the buttons show and hide the page).
  void Open();
  void Close();

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  // What the page shows for a controller control ("RT", "L-stick left").
  static std::string padLabel(const engine::PadControl& control);

 private:
  void wait(int row, int slot);
  void stopWaiting();
  void take(engine::Input& in, engine::InputActions& actions);
  std::optional<engine::PadControl> movedControl(const engine::Input& in) const;
  void refresh();
  void say(const std::string& line);

  double waitedFor_ = 0;
  uint64_t waitFrom_ = 0;
};

}  // namespace game
