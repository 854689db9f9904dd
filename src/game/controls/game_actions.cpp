/*
 * Defines the actions with their default controls, carries the player's changes to and from the
 * preferences, and tells whether an action went down this frame. The actions must be defined
 * before loadBindings runs, because it resets them to their defaults and lays the saved text over
 * those.
 */
#include "game/controls/game_actions.h"

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/input/input_actions.h"
#include "game/prefs/prefs.h"
#include "kits/vehicle/driving_actions.h"

namespace game {

void defineAllActions(engine::InputActions& actions, engine::Log* log) {
  using engine::Key;
  using engine::PadButton;
  using engine::PadControl;
  actions.reserveKey(Key::F11, "the fullscreen switch");
  actions.reserveKey(Key::F12, "screenshots");
  kits::defineDrivingActions(actions, log);
  // Key::Unknown leaves the second key slot empty, which the controls page shows as "-".
  actions.define({GameAction::kHorn, "Horn", {Key::H, Key::Unknown}, PadControl::of(PadButton::A)},
                 log);
  actions.define(
      {GameAction::kPause, "Pause", {Key::Escape, Key::Unknown}, PadControl::of(PadButton::Start)},
      log);
  actions.define(
      {GameAction::kCamera, "Camera view", {Key::C, Key::Unknown}, PadControl::of(PadButton::Back)},
      log);
  actions.define({GameAction::kTarget,
                  "Point the arrow",
                  {Key::Space, Key::Unknown},
                  PadControl::of(PadButton::Y)},
                 log);
}

void loadBindings(engine::World& world) {
  auto* actions = world.service<engine::InputActions>();
  if (!actions) return;
  std::string saved = prefs::getString(world, keys::kInputBindings);
  // Resetting first drops changes made since the last load; with nothing saved, the defaults
  // stand.
  actions->resetToDefaults();
  if (!saved.empty()) actions->load(saved, &world.log());
}

void saveBindings(engine::World& world) {
  auto* actions = world.service<engine::InputActions>();
  if (!actions) return;
  // The defaults are kept as no setting at all, so a later game's new defaults reach the player.
  prefs::setString(prefs::store(world), keys::kInputBindings,
                   actions->changedFromDefaults() ? actions->save() : "");
}

bool actionDown(engine::World& world, const char* action) {
  const auto* in = world.service<engine::Input>();
  if (!in) return false;
  // A world whose bindings lack this action falls through to the defaults, just like a world with
  // no bindings.
  if (const auto* actions = world.service<engine::InputActions>())
    if (actions->find(action)) return actions->down(*in, action);
  // Built once, on the first call that needs it, and shared by every world; the frame's input is
  // passed in separately.
  static const engine::InputActions defaults = [] {
    engine::InputActions a;
    defineAllActions(a);
    return a;
  }();
  return defaults.down(*in, action);
}

}  // namespace game
