/*
 * Keeps a table of actions with their current and default bindings, and answers how far an action
 * is pressed by looking its keys and control up in Input. Rebinding goes through bindKey() and
 * bindPad(), which refuse clashes, and load() uses the same two, so saved text meets the same
 * rules as the player's choices. Reserve keys before defining actions: reserveKey() does not look
 * at bindings already made.
 */
#include "engine/input/input_actions.h"

#include <algorithm>
#include <sstream>

#include "engine/input/input.h"
#include "engine/log/log.h"

namespace engine {
namespace {

// Text of nothing but blanks gives an empty string; the check on `b` keeps the subtraction from
// running on a failed search.
std::string trim(std::string_view s) {
  auto b = s.find_first_not_of(" \t\r");
  auto e = s.find_last_not_of(" \t\r");
  return b == std::string_view::npos ? std::string() : std::string(s.substr(b, e - b + 1));
}

}  // namespace

void InputActions::define(ActionBinding d, Log* log) {
  if (find(d.id)) return;
  // Compared with the bindings in force now. A clashing key empties only its own slot; the action
  // is still added with whatever is left.
  for (Key& k : d.keys)
    if (k != Key::Unknown && (keyOwner(k, d.id) || !reservedFor(k).empty())) {
      if (log) log->errorf("input: {} cannot have key {}: it is taken", d.id, keyName(k));
      k = Key::Unknown;
    }
  if (d.pad && padOwner(*d.pad, d.id)) {
    if (log) log->errorf("input: {} cannot have {}: it is taken", d.id, padControlName(*d.pad));
    d.pad.reset();
  }
  // Stored after the clashes are removed, so a key lost here does not count as a change from the
  // defaults. The copy must come before the move below.
  defaults_.push_back(d);
  bindings_.push_back(std::move(d));
}

void InputActions::reserveKey(Key key, std::string what) {
  reserved_.emplace_back(key, std::move(what));
}

// The pointer leads into the list, so it must not be kept across define(), which may move the
// entries.
const ActionBinding* InputActions::find(std::string_view id) const {
  auto it = std::find_if(bindings_.begin(), bindings_.end(),
                         [&](const ActionBinding& b) { return b.id == id; });
  return it == bindings_.end() ? nullptr : &*it;
}

ActionBinding* InputActions::findMutable(std::string_view id) {
  return const_cast<ActionBinding*>(find(id));
}

const ActionBinding* InputActions::defaults(std::string_view id) const {
  auto it = std::find_if(defaults_.begin(), defaults_.end(),
                         [&](const ActionBinding& b) { return b.id == id; });
  return it == defaults_.end() ? nullptr : &*it;
}

// A held key wins over the controller: with a trigger at 0.3 the answer is 1 while a key is held
// and 0.3 otherwise. An unknown action reads as 0.
float InputActions::value(const Input& in, std::string_view id) const {
  const ActionBinding* b = find(id);
  if (!b) return 0;
  for (Key k : b->keys)
    if (k != Key::Unknown && in.key(k)) return 1;
  return b->pad ? in.control(*b->pad) : 0.0f;
}

bool InputActions::down(const Input& in, std::string_view id) const {
  const ActionBinding* b = find(id);
  if (!b) return false;
  for (Key k : b->keys)
    if (k != Key::Unknown && in.keyDown(k)) return true;
  if (!b->pad) return false;
  // Uses the button's edge, so a press taken by consumePadDown() does not fire the action.
  if (b->pad->kind == PadControl::Kind::Button) return in.padDown(b->pad->button);
  // Fires once per crossing: 0.4 before and 0.6 now is a press, but a control staying at 0.6 is
  // not one again. The threshold matches the one in held().
  return in.controlBefore(*b->pad) < 0.5f && in.control(*b->pad) >= 0.5f;
}

// Callers must rule out Key::Unknown first, since it would match another action's free slot.
const ActionBinding* InputActions::keyOwner(Key key, std::string_view except) const {
  for (const ActionBinding& b : bindings_)
    if (b.id != except && std::find(b.keys.begin(), b.keys.end(), key) != b.keys.end()) return &b;
  return nullptr;
}

const ActionBinding* InputActions::padOwner(const PadControl& c, std::string_view except) const {
  for (const ActionBinding& b : bindings_)
    if (b.id != except && b.pad && *b.pad == c) return &b;
  return nullptr;
}

// An empty answer means the key is not reserved.
std::string InputActions::reservedFor(Key key) const {
  for (const auto& [k, what] : reserved_)
    if (k == key) return what;
  return {};
}

// The checks come before any change, so a refused key leaves the binding as it was. Key::Unknown
// skips the clash checks because many slots may be free at once.
std::string InputActions::bindKey(std::string_view id, int slot, Key key) {
  ActionBinding* b = findMutable(id);
  if (!b) return "there is no action " + std::string(id);
  if (slot < 0 || slot >= ActionBinding::kKeySlots) return "there is no such key slot";
  if (key != Key::Unknown) {
    if (auto what = reservedFor(key); !what.empty())
      return std::string(keyName(key)) + " is kept for " + what;
    if (const ActionBinding* other = keyOwner(key, id))
      return std::string(keyName(key)) + " is already used for " + other->caption;
  }
  // Binding Up to slot 1 of an action that has Up and W leaves slot 0 free and Up in slot 1.
  auto& keys = b->keys;
  // The same key in both slots of one action is one key: the other slot lets it go.
  for (int i = 0; i < ActionBinding::kKeySlots; ++i)
    if (i != slot && keys[static_cast<std::size_t>(i)] == key)
      keys[static_cast<std::size_t>(i)] = Key::Unknown;
  keys[static_cast<std::size_t>(slot)] = key;
  return {};
}

std::string InputActions::bindPad(std::string_view id, PadControl control) {
  ActionBinding* b = findMutable(id);
  if (!b) return "there is no action " + std::string(id);
  // The kind is tested first because the button field counts only for a button control.
  if (control.kind == PadControl::Kind::Button && control.button == PadButton::Guide)
    return "the Guide button belongs to the system";
  if (const ActionBinding* other = padOwner(control, id))
    return std::string(padControlName(control)) + " is already used for " + other->caption;
  b->pad = control;
  return {};
}

// Replaces the whole list at once, so keys swapped between actions cannot block each other on the
// way back.
void InputActions::resetToDefaults() {
  bindings_ = defaults_;
}

bool InputActions::changedFromDefaults() const {
  return bindings_ != defaults_;
}

// Words are split at whitespace when read back, so an action's id must hold none, nor a '=' or
// ';', which mark off the parts of a word.
std::string InputActions::save() const {
  std::ostringstream out;
  for (const ActionBinding& b : bindings_) {
    out << b.id << '=';
    for (int i = 0; i < ActionBinding::kKeySlots; ++i) {
      if (i > 0) out << ',';
      Key k = b.keys[static_cast<std::size_t>(i)];
      if (k != Key::Unknown) out << keyName(k);
    }
    out << ';' << (b.pad ? padControlName(*b.pad) : "-") << ' ';
  }
  std::string text = out.str();
  // Drops the space after the last action; with no actions there is no character to remove.
  if (!text.empty()) text.pop_back();
  return text;
}

void InputActions::load(const std::string& text, Log* log) {
  // Every binding is let go first, so saved bindings may swap keys between actions.
  for (ActionBinding& b : bindings_) {
    b.keys = {Key::Unknown, Key::Unknown};
    b.pad.reset();
  }
  std::vector<std::string> loaded;
  std::istringstream in(text);
  std::string t;
  // Empty text gives no words, so every action falls through to its defaults below.
  while (in >> t) {
    std::string id;
    if (loadLine(t, id))
      loaded.push_back(id);
    else if (log)
      log->errorf("input: a saved binding was not used: \"{}\"", t);
  }
  // Actions the saved text does not name (new ones, or lines that were not used) get their
  // defaults wherever those are still free.
  for (const ActionBinding& d : defaults_) {
    // An action that was read keeps what the text gave it, so a slot the player cleared stays
    // clear.
    if (std::find(loaded.begin(), loaded.end(), d.id) != loaded.end()) continue;
    // A refusal is ignored on purpose: a default key that a saved binding now uses leaves this
    // slot free.
    for (int i = 0; i < ActionBinding::kKeySlots; ++i)
      bindKey(d.id, i, d.keys[static_cast<std::size_t>(i)]);
    if (d.pad) bindPad(d.id, *d.pad);
  }
}

// Takes a word whole or not at all. `id` may be filled in even on failure, so it counts only when
// the answer is true.
bool InputActions::loadLine(std::string_view line, std::string& id) {
  auto eq = line.find('=');
  auto semi = line.find(';');
  if (eq == std::string_view::npos || semi == std::string_view::npos || semi < eq) return false;
  id = trim(line.substr(0, eq));
  ActionBinding* b = findMutable(id);
  if (!b) return false;
  std::string keys(line.substr(eq + 1, semi - eq - 1));
  std::string pad = trim(line.substr(semi + 1));
  // From "Horn=H,;A" the keys part is "H,", which gives the names "H" and an empty one; without a
  // comma the whole part is the first name.
  auto comma = keys.find(',');
  std::array<std::string, ActionBinding::kKeySlots> names{
      trim(keys.substr(0, comma)), comma == std::string::npos ? "" : trim(keys.substr(comma + 1))};
  std::array<Key, ActionBinding::kKeySlots> wanted{Key::Unknown, Key::Unknown};
  // All names are looked up before anything is bound, so an unknown one leaves the action
  // untouched.
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (names[i].empty()) continue;
    auto k = keyFromName(names[i]);
    if (!k) return false;
    wanted[i] = *k;
  }
  std::optional<PadControl> control;
  if (pad != "-") {
    control = padControlFromName(pad);
    if (!control) return false;
  }
  // Slot 0 may be taken and slot 1 or the control then refused; the copy undoes the half-made
  // binding, so the action can still get its defaults in load().
  ActionBinding before = *b;
  bool ok = true;
  for (int i = 0; i < ActionBinding::kKeySlots && ok; ++i)
    ok = bindKey(id, i, wanted[static_cast<std::size_t>(i)]).empty();
  if (ok && control) ok = bindPad(id, *control).empty();
  if (!ok) *b = before;
  return ok;
}

}  // namespace engine
