// The frame's input state: keys, touches (the mouse is touch 0) and the game controller's buttons
// and axes. The platform layer or the scenario driver feeds events in; components read the state
// during the frame. Nothing pressed in one scene acts in the next: when a scene starts, every
// key, touch, button and axis held until then is forgotten, and counts again only once it is let
// go and pressed anew. The window losing the player's attention lets go of everything held.
// While a replay plays, the live events are held back from the game (the replay gives its own
// through apply()), and a tap hears every event the game gets, for recording.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/system.h"
#include "engine/input/input_event.h"
#include "engine/input/key.h"
#include "engine/input/pad.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended };

// Positions are screen pixels, origin top-left, y down.
struct Touch {
  int fingerId = 0;
  Vec2 position;
  Vec2 deltaPosition;
  TouchPhase phase = TouchPhase::Began;
};

// A request to shake the controller: strength 0..1 for its low (heavy) and high (light) motors.
struct Rumble {
  float low = 0;
  float high = 0;
  double seconds = 0;
};

// A World service (world.service<engine::Input>()). Whoever owns the event pump decides when a
// frame begins; the System hook only hears of new scenes.
class Input : public System {
 public:
  // Call before the frame's events: clears went-down/went-up edges, turns last frame's Began and
  // Moved touches into Stationary, drops Ended touches and zeroes touch deltas.
  void beginFrame();

  void pressKey(Key key);
  void releaseKey(Key key);
  bool key(Key key) const;
  bool keyDown(Key key) const;
  bool keyUp(Key key) const;

  void touchDown(int fingerId, Vec2 pos);
  void touchMove(int fingerId, Vec2 pos);
  void touchUp(int fingerId, Vec2 pos);
  int touchCount() const;
  const Touch& touch(int index) const;  // throws std::out_of_range
  const Touch* findTouch(int fingerId) const;

  // The game controller (all connected ones read as one).
  void pressPad(PadButton button);
  void releasePad(PadButton button);
  bool pad(PadButton button) const;
  bool padDown(PadButton button) const;
  bool padUp(PadButton button) const;
  // Takes this frame's press of the button for whoever asks first (a focused widget), so the
  // same press does not also sound the horn.
  void consumePadDown(PadButton button);
  // Sticks are clamped to -1..1, triggers to 0..1.
  void setPadAxis(PadAxis axis, float value);
  float padAxis(PadAxis axis) const;
  // The axis as it stood when the frame began.
  float padAxisBefore(PadAxis axis) const;
  // A binding's control as 0..1, now and when the frame began.
  float control(const PadControl& c) const;
  float controlBefore(const PadControl& c) const;
  // Lets go of every button and centres every axis (a controller pulled out).
  void centrePad();

  // Rumble: the game asks, the platform layer takes the request and shakes the controllers that
  // have motors; without one nothing happens. Requests are counted for tests and scenarios.
  void rumble(float low, float high, double seconds);
  bool takeRumble(Rumble& out);
  int rumbleCount() const { return rumbleCount_; }
  // A fresh start of the game counts from zero again.
  void clearRumbles() {
    rumbleCount_ = 0;
    rumblePending_ = false;
  }
  const Rumble& lastRumble() const { return lastRumble_; }

  // Every event the game's state takes, as it takes it (a replay's recorder listens here).
  using EventTap = std::function<void(const InputEvent&)>;
  void setEventTap(EventTap tap) { tap_ = std::move(tap); }
  // While held, the live events (the methods above) leave the game's state alone and go to
  // `onLive` instead; apply() still changes it. Releasing lets go of what the held run pressed.
  void holdLiveInput(EventTap onLive);
  void releaseLiveInput();
  bool liveInputHeld() const { return liveHeld_; }
  // An event into the game's state whether live input is held or not.
  void apply(const InputEvent& event);
  // A live event, as the methods above take it.
  void receive(const InputEvent& event) { live(event); }

  Vec2 screenSize() const { return screenSize_; }
  void setScreenSize(Vec2 pixels);

  // Drops every key, touch, controller button and axis held now, without went-up edges: the ones
  // still physically held say nothing more until they are let go and pressed again (events about a
  // touch that is no longer known are ignored; a key's auto-repeat never presses it).
  void forgetPresses();
  // Lets go of everything held now: keys go up (with their edges), the axes return to rest, and
  // touches are cancelled (gone without coming up, so no button takes them as a click).
  void releaseAll();
  // A new scene starts with nothing pressed.
  void onSceneChanged(World& world) override;

  // Whether the game's window has the player's attention: it loses it to another window or to
  // minimising, and regains it on coming back. Losing it lets go of everything held (the keys and
  // buttons let go meanwhile would reach another window). Listeners hear each change, once, on
  // the main thread, as a phone tells an app it went to the background and came back.
  using FocusListener = std::function<void(bool focused)>;
  bool focused() const { return focused_; }
  void setFocused(bool focused);
  uint64_t addFocusListener(FocusListener listener);
  void removeFocusListener(uint64_t id);

 private:
  Touch* findTouchMutable(int fingerId);
  void live(const InputEvent& event);
  void applyKey(Key key, bool down);
  void applyTouch(const InputEvent& event);
  void applyPad(PadButton button, bool down);

  std::array<bool, kKeyCount> held_{};
  std::array<bool, kKeyCount> wentDown_{};
  std::array<bool, kKeyCount> wentUp_{};
  std::vector<Touch> touches_;
  std::array<bool, kPadButtonCount> padHeld_{};
  std::array<bool, kPadButtonCount> padWentDown_{};
  std::array<bool, kPadButtonCount> padWentUp_{};
  std::array<float, kPadAxisCount> padAxes_{};
  std::array<float, kPadAxisCount> padAxesBefore_{};
  Rumble lastRumble_;
  bool rumblePending_ = false;
  int rumbleCount_ = 0;
  EventTap tap_;
  EventTap onLive_;
  bool liveHeld_ = false;
  Vec2 screenSize_{1280, 720};
  bool focused_ = true;
  std::vector<std::pair<uint64_t, FocusListener>> focusListeners_;
  uint64_t lastFocusListener_ = 0;
};

}  // namespace engine
