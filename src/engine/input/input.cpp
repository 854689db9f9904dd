/*
 * Turns key, touch and controller events into state that can be polled for the length of a frame.
 * The press, touch and pad calls build an InputEvent and pass it to live(), which gives it to
 * apply() or, while live input is held, to the holder's callback. apply() changes the state and
 * then tells the tap. Edges and touch deltas gather until the next beginFrame(), so that call must
 * come before a frame's events.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

namespace engine {
namespace {

// Does no range check, so a caller must test the result before indexing with it.
int keyIndex(Key key) {
  return static_cast<int>(key);
}

}  // namespace

void Input::beginFrame() {
  wentDown_.fill(false);
  wentUp_.fill(false);
  padWentDown_.fill(false);
  padWentUp_.fill(false);
  // Taken before the frame's events arrive, so controlBefore() can compare an axis with where it
  // stood at the start of the frame.
  padAxesBefore_ = padAxes_;
  // Ended touches must go before the loop below, which would otherwise turn them into Stationary
  // ones that stay in the list.
  std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended; });
  for (Touch& t : touches_) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {};
  }
}

void Input::pressKey(Key key) {
  live(InputEvent::keyEvent(key, true));
}

void Input::releaseKey(Key key) {
  live(InputEvent::keyEvent(key, false));
}

void Input::touchDown(int fingerId, Vec2 pos) {
  live(InputEvent::touchEvent(InputEvent::Kind::TouchDown, fingerId, pos));
}

void Input::touchMove(int fingerId, Vec2 pos) {
  live(InputEvent::touchEvent(InputEvent::Kind::TouchMove, fingerId, pos));
}

void Input::touchUp(int fingerId, Vec2 pos) {
  live(InputEvent::touchEvent(InputEvent::Kind::TouchUp, fingerId, pos));
}

void Input::pressPad(PadButton button) {
  live(InputEvent::padEvent(button, true));
}

void Input::releasePad(PadButton button) {
  live(InputEvent::padEvent(button, false));
}

// The value travels unclamped; apply() limits it when it is stored.
void Input::setPadAxis(PadAxis axis, float value) {
  live(InputEvent::axisEvent(axis, value));
}

void Input::live(const InputEvent& event) {
  // With live input held and no callback set, the event is dropped.
  if (!liveHeld_) {
    apply(event);
  } else if (onLive_) {
    onLive_(event);
  }
}

void Input::apply(const InputEvent& e) {
  using K = InputEvent::Kind;
  switch (e.kind) {
    case K::KeyDown:
    case K::KeyUp:
      applyKey(e.key, e.kind == K::KeyDown);
      break;
    case K::PadDown:
    case K::PadUp:
      applyPad(e.button, e.kind == K::PadDown);
      break;
    case K::PadAxis: {
      auto i = static_cast<std::size_t>(e.axis);
      // Leaves before the tap, so an axis outside the array is neither stored nor heard.
      if (i >= padAxes_.size()) return;
      bool trigger = e.axis == PadAxis::LeftTrigger || e.axis == PadAxis::RightTrigger;
      // A trigger at -0.3 is stored as 0, while a stick at -0.3 keeps its value.
      padAxes_[i] = std::clamp(e.value, trigger ? 0.0f : -1.0f, 1.0f);
      break;
    }
    default:
      applyTouch(e);
      break;
  }
  // Called after the change, so the tap can already read the new state. It gets the event as it
  // came: an axis value of 1.4 is stored as 1 but heard as 1.4.
  if (tap_) tap_(e);
}

void Input::holdLiveInput(EventTap onLive) {
  onLive_ = std::move(onLive);
  liveHeld_ = true;
}

// Live events reach the state again from here on. Keys and buttons let go here leave up edges,
// while touches vanish without an Ended phase.
void Input::releaseLiveInput() {
  liveHeld_ = false;
  onLive_ = nullptr;
  // Whatever the held run left pressed is not the player's: let it go, so no key or pedal
  // sticks once the player has the game back.
  for (int i = 1; i < kKeyCount; ++i)
    if (held_[i]) applyKey(static_cast<Key>(i), false);
  centrePad();
  touches_.clear();
}

void Input::applyKey(Key key, bool down) {
  int i = keyIndex(key);
  // Index 0 is never stored, which is why the loops over held keys start at 1.
  if (i <= 0 || i >= kKeyCount) return;
  if (!down) {
    // Only a held key gives an up edge. A key pressed and released within one frame ends up not
    // held, but with both edges set, so a quick tap is still seen.
    if (held_[i]) wentUp_[i] = true;
    held_[i] = false;
    return;
  }
  if (i <= 0 || i >= kKeyCount) return;
  // Auto-repeat from the platform arrives as more presses; only the first one is an edge.
  if (!held_[i]) wentDown_[i] = true;
  held_[i] = true;
}

bool Input::key(Key key) const {
  int i = keyIndex(key);
  return i > 0 && i < kKeyCount && held_[i];
}

bool Input::keyDown(Key key) const {
  int i = keyIndex(key);
  return i > 0 && i < kKeyCount && wentDown_[i];
}

bool Input::keyUp(Key key) const {
  int i = keyIndex(key);
  return i > 0 && i < kKeyCount && wentUp_[i];
}

// Keeps at most one entry for a finger id: a second down overwrites the entry in place, and moves
// or ups for a finger that is not in the list are ignored.
void Input::applyTouch(const InputEvent& e) {
  int fingerId = e.finger;
  Vec2 pos = e.position;
  if (e.kind == InputEvent::Kind::TouchDown) {
    if (Touch* t = findTouchMutable(fingerId)) {
      // A finger lifted and put down again within one frame is a fresh touch.
      *t = Touch{fingerId, pos, {}, TouchPhase::Began};
      return;
    }
    touches_.push_back(Touch{fingerId, pos, {}, TouchPhase::Began});
    return;
  }
  Touch* t = findTouchMutable(fingerId);
  if (!t || t->phase == TouchPhase::Ended) return;
  // Adds up over the frame: moves from 10 to 14 and then to 20 leave a delta of 10. The final up
  // counts as a move too.
  t->deltaPosition = t->deltaPosition + (pos - t->position);
  t->position = pos;
  if (e.kind == InputEvent::Kind::TouchUp) {
    // The touch stays in the list until the next beginFrame(), so readers get one frame to see
    // that it ended.
    t->phase = TouchPhase::Ended;
  } else if (t->phase != TouchPhase::Began) {
    // A touch keeps Began for the frame it went down in, even if it also moved.
    t->phase = TouchPhase::Moved;
  }
}

void Input::applyPad(PadButton button, bool down) {
  auto i = static_cast<std::size_t>(button);
  if (i >= padHeld_.size()) return;
  // Edges come only from a change, so a repeated down or up for the same button adds none.
  if (down && !padHeld_[i]) padWentDown_[i] = true;
  if (!down && padHeld_[i]) padWentUp_[i] = true;
  padHeld_[i] = down;
}

bool Input::pad(PadButton button) const {
  auto i = static_cast<std::size_t>(button);
  return i < padHeld_.size() && padHeld_[i];
}

bool Input::padDown(PadButton button) const {
  auto i = static_cast<std::size_t>(button);
  return i < padWentDown_.size() && padWentDown_[i];
}

bool Input::padUp(PadButton button) const {
  auto i = static_cast<std::size_t>(button);
  return i < padWentUp_.size() && padWentUp_[i];
}

// Clears only the edge. The button still reads as held, and controlBefore() then takes it as held
// since before this frame.
void Input::consumePadDown(PadButton button) {
  auto i = static_cast<std::size_t>(button);
  if (i < padWentDown_.size()) padWentDown_[i] = false;
}

float Input::padAxis(PadAxis axis) const {
  auto i = static_cast<std::size_t>(axis);
  return i < padAxes_.size() ? padAxes_[i] : 0.0f;
}

float Input::padAxisBefore(PadAxis axis) const {
  auto i = static_cast<std::size_t>(axis);
  return i < padAxesBefore_.size() ? padAxesBefore_[i] : 0.0f;
}

namespace {

// The direction picks one half of the axis: -0.8 with direction -1 gives 0.8, and with direction 1
// it gives 0.
float controlValue(const PadControl& c, bool held, float axis) {
  if (c.kind == PadControl::Kind::Button) return held ? 1.0f : 0.0f;
  return std::max(0.0f, axis * static_cast<float>(c.direction));
}

}  // namespace

float Input::control(const PadControl& c) const {
  return controlValue(c, pad(c.button), padAxis(c.axis));
}

float Input::controlBefore(const PadControl& c) const {
  // No earlier button state is stored, so it is worked out from the edges: a button held now was
  // held before unless it went down this frame, and one that is up now was held before if it came
  // up this frame.
  bool before = pad(c.button) ? !padDown(c.button) : padUp(c.button);
  return controlValue(c, before, padAxisBefore(c.axis));
}

// Held buttons get up edges. The axes' values from the start of the frame stay, so controlBefore()
// still shows where they were.
void Input::centrePad() {
  for (int i = 0; i < kPadButtonCount; ++i)
    if (padHeld_[static_cast<std::size_t>(i)]) applyPad(static_cast<PadButton>(i), false);
  for (int i = 0; i < kPadAxisCount; ++i)
    if (padAxes_[static_cast<std::size_t>(i)] != 0)
      apply(InputEvent::axisEvent(static_cast<PadAxis>(i), 0));
}

// Keeps one request: a second one before takeRumble() replaces the first, though both are counted.
void Input::rumble(float low, float high, double seconds) {
  lastRumble_ =
      Rumble{std::clamp(low, 0.0f, 1.0f), std::clamp(high, 0.0f, 1.0f), std::max(0.0, seconds)};
  rumblePending_ = true;
  ++rumbleCount_;
}

// Hands out each request once; `out` is left untouched when nothing is waiting.
bool Input::takeRumble(Rumble& out) {
  if (!rumblePending_) return false;
  rumblePending_ = false;
  out = lastRumble_;
  return true;
}

int Input::touchCount() const {
  return static_cast<int>(touches_.size());
}

// The reference points into the touch list, so it must not be kept past the next touch event,
// beginFrame() or release.
const Touch& Input::touch(int index) const {
  if (index < 0 || index >= touchCount()) {
    throw std::out_of_range("touch index " + std::to_string(index) + " of " +
                            std::to_string(touchCount()));
  }
  return touches_[static_cast<size_t>(index)];
}

const Touch* Input::findTouch(int fingerId) const {
  auto it = std::find_if(touches_.begin(), touches_.end(),
                         [fingerId](const Touch& t) { return t.fingerId == fingerId; });
  return it == touches_.end() ? nullptr : &*it;
}

// Casting const away is allowed because this object is not const here; the search stays in one
// place.
Touch* Input::findTouchMutable(int fingerId) {
  return const_cast<Touch*>(std::as_const(*this).findTouch(fingerId));
}

void Input::setScreenSize(Vec2 pixels) {
  // A minimised window reports zero; keep a usable size so layout never divides by zero.
  screenSize_ = {std::max(pixels.x, 1.0f), std::max(pixels.y, 1.0f)};
}

// Both axis arrays are zeroed, so an axis pushed at that moment reads as at rest now and at the
// start of the frame alike.
void Input::forgetPresses() {
  held_.fill(false);
  wentDown_.fill(false);
  wentUp_.fill(false);
  touches_.clear();
  padHeld_.fill(false);
  padWentDown_.fill(false);
  padWentUp_.fill(false);
  padAxes_.fill(0);
  padAxesBefore_.fill(0);
}

// Unlike releaseLiveInput(), this leaves the holding of live input as it is.
void Input::releaseAll() {
  for (int i = 1; i < kKeyCount; ++i)
    if (held_[i]) applyKey(static_cast<Key>(i), false);
  // A touch is cancelled, not ended: a finger that never came up must not click what it was on.
  touches_.clear();
  centrePad();
}

void Input::onSceneChanged(World&) {
  // Not releaseAll(), whose up edges would be seen by the new scene.
  forgetPresses();
}

void Input::setFocused(bool focused) {
  // A repeated report of the same focus must not reach the listeners or let go of anything again.
  if (focused == focused_) return;
  focused_ = focused;
  // A replay's keys are not the player's: looking away lets go of nothing it holds.
  if (!focused && !liveHeld_) releaseAll();
  // A copy: a listener may add or remove listeners.
  auto listeners = focusListeners_;
  // Runs after the new focus is stored and held input let go, so listeners see both. One removed
  // during this round is still called in it; one added hears the next change first.
  for (auto& [id, listener] : listeners)
    if (listener) listener(focused);
}

uint64_t Input::addFocusListener(FocusListener listener) {
  // Ids count up from 1, so 0 is never handed out and a removed listener's id does not pass to a
  // later one.
  focusListeners_.emplace_back(++lastFocusListener_, std::move(listener));
  return lastFocusListener_;
}

// An id that is not in the list removes nothing.
void Input::removeFocusListener(uint64_t id) {
  std::erase_if(focusListeners_, [id](const auto& entry) { return entry.first == id; });
}

}  // namespace engine
