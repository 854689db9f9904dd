// The player's controls by action rather than by key: each action ("Accelerate", "Horn") has up
// to two keys and one controller control, which the player may change. Whoever reads an action
// asks here, so a changed binding is used everywhere at once. Two actions never share a key or a
// control, and the keys the game keeps for itself (fullscreen, screenshot) cannot be taken.
// A World service; the kits and the game define their actions with their default bindings.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/key.h"
#include "engine/input/pad.h"

namespace engine {

class Input;
class Log;

struct ActionBinding {
  static constexpr int kKeySlots = 2;

  std::string id;       // the name code and saved bindings use
  std::string caption;  // what the controls page shows
  std::array<Key, kKeySlots> keys{Key::Unknown, Key::Unknown};
  std::optional<PadControl> pad;

  bool operator==(const ActionBinding&) const = default;
};

class InputActions {
 public:
  // Adds an action with its default binding, at the end of the list. An action that is already
  // there keeps the binding it has. A default that clashes with an earlier action's loses the
  // clashing key or control, with an error line, rather than two actions firing at once.
  void define(ActionBinding defaults, Log* log = nullptr);
  // Keys the game keeps for itself, with what they do ("the fullscreen switch").
  void reserveKey(Key key, std::string what);

  const std::vector<ActionBinding>& bindings() const { return bindings_; }
  const ActionBinding* find(std::string_view id) const;
  const ActionBinding* defaults(std::string_view id) const;

  // 0..1: 1 while a bound key is held, else the controller control's value.
  float value(const Input& in, std::string_view id) const;
  bool held(const Input& in, std::string_view id) const { return value(in, id) >= 0.5f; }
  // The action went down this frame: a bound key or button went down, or a trigger or stick
  // crossed half-way.
  bool down(const Input& in, std::string_view id) const;

  // Rebinding. Each answers empty when the binding was taken, else why it was refused, in words
  // for the player. Key::Unknown clears a key slot.
  std::string bindKey(std::string_view id, int slot, Key key);
  std::string bindPad(std::string_view id, PadControl control);
  void resetToDefaults();
  bool changedFromDefaults() const;

  // The bindings as one line of text, an action a word: "Accelerate=Up,W;RightTrigger
  // Horn=H,;A" (a key slot left free is empty, no control is "-").
  std::string save() const;
  // Reads what save() wrote, over the defaults. Words for unknown actions, unknown names and
  // bindings that would clash are skipped, each with an error line, so damaged settings never
  // leave the player without controls.
  void load(const std::string& text, Log* log = nullptr);

 private:
  ActionBinding* findMutable(std::string_view id);
  // The action other than `except` that uses the key or the control, if any.
  const ActionBinding* keyOwner(Key key, std::string_view except) const;
  const ActionBinding* padOwner(const PadControl& control, std::string_view except) const;
  std::string reservedFor(Key key) const;
  bool loadLine(std::string_view line, std::string& id);

  std::vector<ActionBinding> bindings_;
  std::vector<ActionBinding> defaults_;
  std::vector<std::pair<Key, std::string>> reserved_;
};

}  // namespace engine
