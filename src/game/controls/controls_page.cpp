/*
 * Shows the bindings held by InputActions as rows of labels and lets the player replace one of
 * them. A Bind call goes to wait, which records the row and slot and switches the UI's own input
 * off; Update then runs the time limit and passes each frame's input to take, which tries the
 * binding and saves it if it is accepted. waitingRow is the state they share: -1 means idle. A
 * wait ends through stopWaiting, because that is where the UI's input is switched on again.
 */
#include "game/controls/controls_page.h"

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/input/input_actions.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "game/controls/game_actions.h"

namespace game {
namespace {

constexpr const char* kIdle = "Press a key or a button to change it.";

// Gives null for an index outside the list, and setText ignores null, so a label list shorter than
// the rows leaves gaps instead of being read past its end.
template <class T>
T* at(const std::vector<engine::Live<T>>& list, int i) {
  return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(i)].get()
                                                     : nullptr;
}

void setText(engine::Text* t, const std::string& s) {
  if (t) t->setText(s);
}

}  // namespace

RIGWAY_REGISTER_COMPONENT(ControlsPage)

void ControlsPage::describe(engine::TypeBuilder<ControlsPage>& t) {
  t.field("rows", &ControlsPage::rows);
  t.field("captions", &ControlsPage::captions);
  t.field("key1Labels", &ControlsPage::key1Labels);
  t.field("key2Labels", &ControlsPage::key2Labels);
  t.field("padLabels", &ControlsPage::padLabels);
  t.field("status", &ControlsPage::status);
  t.field("waitingRow", &ControlsPage::waitingRow);
  t.field("waitingSlot", &ControlsPage::waitingSlot);
  t.op("BindKey1", &ControlsPage::BindKey1);
  t.op("BindKey2", &ControlsPage::BindKey2);
  t.op("BindPad", &ControlsPage::BindPad);
  t.op("ResetControls", &ControlsPage::ResetControls);
  t.op("CancelBinding", &ControlsPage::CancelBinding);
  t.op("Open", &ControlsPage::Open);
  t.op("Close", &ControlsPage::Close);
}

std::string ControlsPage::padLabel(const engine::PadControl& c) {
  using engine::PadAxis;
  using engine::PadButton;
  if (c.kind == engine::PadControl::Kind::Axis) {
    bool minus = c.direction < 0;
    switch (c.axis) {
      case PadAxis::LeftTrigger:
        return "LT";
      case PadAxis::RightTrigger:
        return "RT";
      case PadAxis::LeftX:
        return minus ? "L-stick left" : "L-stick right";
      // On the vertical axes the negative direction is up, so LeftY with direction -1 reads
      // "L-stick up".
      case PadAxis::LeftY:
        return minus ? "L-stick up" : "L-stick down";
      case PadAxis::RightX:
        return minus ? "R-stick left" : "R-stick right";
      case PadAxis::RightY:
        return minus ? "R-stick up" : "R-stick down";
    }
  }
  switch (c.button) {
    case PadButton::LeftShoulder:
      return "LB";
    case PadButton::RightShoulder:
      return "RB";
    case PadButton::LeftStick:
      return "L-stick press";
    case PadButton::RightStick:
      return "R-stick press";
    case PadButton::Back:
      return "View";
    case PadButton::Start:
      return "Menu";
    case PadButton::DpadUp:
      return "D-pad up";
    case PadButton::DpadDown:
      return "D-pad down";
    case PadButton::DpadLeft:
      return "D-pad left";
    case PadButton::DpadRight:
      return "D-pad right";
    // Buttons without a name of their own here keep the engine's.
    default:
      return engine::padButtonName(c.button);
  }
}

// Sets waitingRow directly instead of calling stopWaiting, so showing the page never touches the
// UI's input switch.
void ControlsPage::OnEnable() {
  waitingRow = -1;
  refresh();
  say(kIdle);
}

// A page hidden in the middle of a wait would otherwise leave the UI's input switched off.
void ControlsPage::OnDisable() {
  stopWaiting();
}

void ControlsPage::say(const std::string& line) {
  setText(status.get(), line);
}

// Row i shows binding i, so the order of the bindings is the order on the page. With 12 rows and
// 10 actions, rows 10 and 11 are hidden; with more actions than rows the extra ones are only
// logged.
void ControlsPage::refresh() {
  const auto* actions = world().service<engine::InputActions>();
  if (!actions) return;
  const auto& all = actions->bindings();
  if (rows.size() < all.size())
    world().log().errorf("ControlsPage: {} rows for {} actions; the last ones are not shown",
                         rows.size(), all.size());
  for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
    bool used = i < static_cast<int>(all.size());
    if (auto* row = at(rows, i)) row->setActive(used);
    if (!used) continue;
    const engine::ActionBinding& b = all[static_cast<std::size_t>(i)];
    auto keyText = [](engine::Key k) {
      return k == engine::Key::Unknown ? "-" : engine::keyName(k);
    };
    setText(at(captions, i), b.caption);
    setText(at(key1Labels, i), keyText(b.keys[0]));
    setText(at(key2Labels, i), keyText(b.keys[1]));
    setText(at(padLabels, i), b.pad ? padLabel(*b.pad) : "-");
  }
}

void ControlsPage::BindKey1(int row) {
  wait(row, 0);
}
void ControlsPage::BindKey2(int row) {
  wait(row, 1);
}
void ControlsPage::BindPad(int row) {
  wait(row, 2);
}

// The row is checked against the bindings, not the rows, because take later indexes the bindings
// with it unchecked. Choosing another slot during a wait simply moves the wait there and starts
// its time again.
void ControlsPage::wait(int row, int slot) {
  const auto* actions = world().service<engine::InputActions>();
  if (!actions || row < 0 || row >= static_cast<int>(actions->bindings().size())) {
    world().log().errorf("ControlsPage: there is no action in row {}", row);
    return;
  }
  waitingRow = row;
  waitingSlot = slot;
  waitedFor_ = 0;
  // The press that chose the slot is not the answer: listening starts in the next frame.
  waitFrom_ = world().frameCount() + 1;
  // Meanwhile the controller and the keys belong to the page, not to the menu's focus.
  if (auto* ui = world().service<engine::UiSystem>()) ui->setInputEnabled(false);
  const std::string& caption = actions->bindings()[static_cast<std::size_t>(row)].caption;
  // Has to come before the "..." is written, since it rewrites every label; it also restores the
  // slot of an earlier wait that was still showing "...".
  refresh();
  auto& labels = slot == 0 ? key1Labels : slot == 1 ? key2Labels : padLabels;
  setText(at(labels, row), "...");
  say(slot == 2 ? fmt::format("{}: press a controller button, or push a trigger or a stick. "
                              "Escape leaves it as it is.",
                              caption)
                : fmt::format("{}: press a key (Backspace clears it, Escape leaves it as it is).",
                              caption));
}

// Does nothing when no wait is running, so callers need not check first. The status line is left
// to them, as each ending has its own message.
void ControlsPage::stopWaiting() {
  if (waitingRow < 0) return;
  waitingRow = -1;
  if (auto* ui = world().service<engine::UiSystem>()) ui->setInputEnabled(true);
  refresh();
}

void ControlsPage::Open() {
  refresh();
}

void ControlsPage::Close() {
  stopWaiting();
}

void ControlsPage::CancelBinding() {
  stopWaiting();
  say(kIdle);
}

void ControlsPage::ResetControls() {
  stopWaiting();
  auto* actions = world().service<engine::InputActions>();
  if (!actions) return;
  actions->resetToDefaults();
  saveBindings(world());
  refresh();
  say("Every control is back to its default.");
}

void ControlsPage::Update() {
  // A slot chosen in frame 100 sets waitFrom_ to 101, so the rest of frame 100 neither listens nor
  // counts towards the time limit.
  if (waitingRow < 0 || world().frameCount() < waitFrom_) return;
  auto* in = world().service<engine::Input>();
  auto* actions = world().service<engine::InputActions>();
  if (!in || !actions) return;
  // Unscaled time keeps the limit in real seconds even when the game's clock is slowed or stopped.
  waitedFor_ += world().clock().unscaledDeltaTime;
  if (waitedFor_ >= kWaitSeconds) {
    stopWaiting();
    say("Nothing was pressed; the control is as it was.");
    return;
  }
  take(*in, *actions);
}

// Buttons are tried before axes, and the first match wins when several move in one frame. Guide is
// passed over, so it can't be bound here.
std::optional<engine::PadControl> ControlsPage::movedControl(const engine::Input& in) const {
  for (int i = 0; i < engine::kPadButtonCount; ++i) {
    auto b = static_cast<engine::PadButton>(i);
    if (b != engine::PadButton::Guide && in.padDown(b)) return engine::PadControl::of(b);
  }
  for (int i = 0; i < engine::kPadAxisCount; ++i)
    for (int dir : {1, -1}) {
      // Each direction of an axis counts as a control of its own and must cross 0.5 in this frame:
      // 0.3 to 0.6 is taken, 0.6 to 0.9 is not. A stick already held over when the wait begins is
      // therefore ignored until it is let go and pushed again.
      auto c = engine::PadControl::of(static_cast<engine::PadAxis>(i), dir);
      if (in.controlBefore(c) < 0.5f && in.control(c) >= 0.5f) return c;
    }
  return std::nullopt;
}

void ControlsPage::take(engine::Input& in, engine::InputActions& actions) {
  const engine::ActionBinding& b = actions.bindings()[static_cast<std::size_t>(waitingRow)];
  // Copied because b refers into the bindings that bindPad and bindKey are about to change.
  std::string caption = b.caption, id = b.id;
  // Tested before either kind of slot, so Escape also cancels a wait for the controller and can't
  // be assigned from this page.
  if (in.keyDown(engine::Key::Escape)) {
    CancelBinding();
    return;
  }
  std::string refused;
  std::string done;
  if (waitingSlot == 2) {
    auto c = movedControl(in);
    // Nothing moved yet: the wait goes on into the next frame.
    if (!c) return;
    refused = actions.bindPad(id, *c);
    done = padLabel(*c);
  } else {
    std::optional<engine::Key> pressed;
    // If two keys go down in the same frame, the lower-numbered one is taken.
    for (int k = 1; k < engine::kKeyCount && !pressed; ++k)
      if (in.keyDown(static_cast<engine::Key>(k))) pressed = static_cast<engine::Key>(k);
    if (!pressed) return;
    // Backspace stands for an empty slot, so it can't be bound as a key itself.
    engine::Key key = *pressed == engine::Key::Backspace ? engine::Key::Unknown : *pressed;
    refused = actions.bindKey(id, waitingSlot, key);
    done = key == engine::Key::Unknown ? "no key" : engine::keyName(key);
  }
  // Both outcomes end the wait. An empty refused means the binding was accepted; otherwise its
  // text becomes the message and nothing is saved.
  stopWaiting();
  if (!refused.empty()) {
    say(refused + ": the control is as it was.");
    return;
  }
  saveBindings(world());
  refresh();
  say(fmt::format("{}: {}. Saved.", caption, done));
}

}  // namespace game
