// The frame's input state: keys, touches (the mouse is touch 0) and controller axes. The platform
// layer or the scenario driver feeds events in; components read the state during the frame.
// Nothing pressed in one scene acts in the next: when a scene starts, every key, touch and
// controller axis held until then is forgotten, and counts again only once it is let go and
// pressed anew. The window losing the player's attention lets go of everything held.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/system.h"
#include "engine/input/key.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended };

// Positions are screen pixels, origin top-left, y down.
struct Touch {
  int fingerId = 0;
  Vec2 position;
  Vec2 deltaPosition;
  TouchPhase phase = TouchPhase::Began;
};

// Game-controller axes: Steer is -1..1, Throttle and Brake 0..1.
enum class Axis { Steer, Throttle, Brake };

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

  void setAxis(Axis axis, float value);
  float axis(Axis axis) const;

  Vec2 screenSize() const { return screenSize_; }
  void setScreenSize(Vec2 pixels);

  // Drops every key, touch and axis held now, without went-up edges: the ones still physically
  // held say nothing more until they are let go and pressed again (events about a touch that is
  // no longer known are ignored; a key's auto-repeat never presses it).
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
  static constexpr int kAxisCount = 3;

  Touch* findTouchMutable(int fingerId);

  std::array<bool, kKeyCount> held_{};
  std::array<bool, kKeyCount> wentDown_{};
  std::array<bool, kKeyCount> wentUp_{};
  std::vector<Touch> touches_;
  std::array<float, kAxisCount> axes_{};
  Vec2 screenSize_{1280, 720};
  bool focused_ = true;
  std::vector<std::pair<uint64_t, FocusListener>> focusListeners_;
  uint64_t lastFocusListener_ = 0;
};

}  // namespace engine
