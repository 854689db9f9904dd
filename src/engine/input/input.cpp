#include "engine/input/input.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

namespace engine {
namespace {

int keyIndex(Key key) {
  return static_cast<int>(key);
}

}  // namespace

void Input::beginFrame() {
  wentDown_.fill(false);
  wentUp_.fill(false);
  std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended; });
  for (Touch& t : touches_) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {};
  }
}

void Input::pressKey(Key key) {
  int i = keyIndex(key);
  if (i <= 0 || i >= kKeyCount) return;
  // Auto-repeat from the platform arrives as more presses; only the first one is an edge.
  if (!held_[i]) wentDown_[i] = true;
  held_[i] = true;
}

void Input::releaseKey(Key key) {
  int i = keyIndex(key);
  if (i <= 0 || i >= kKeyCount) return;
  if (held_[i]) wentUp_[i] = true;
  held_[i] = false;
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

void Input::touchDown(int fingerId, Vec2 pos) {
  if (Touch* t = findTouchMutable(fingerId)) {
    // A finger lifted and put down again within one frame is a fresh touch.
    *t = Touch{fingerId, pos, {}, TouchPhase::Began};
    return;
  }
  touches_.push_back(Touch{fingerId, pos, {}, TouchPhase::Began});
}

void Input::touchMove(int fingerId, Vec2 pos) {
  Touch* t = findTouchMutable(fingerId);
  if (!t || t->phase == TouchPhase::Ended) return;
  t->deltaPosition = t->deltaPosition + (pos - t->position);
  t->position = pos;
  // A touch keeps Began for the frame it went down in, even if it also moved.
  if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
}

void Input::touchUp(int fingerId, Vec2 pos) {
  Touch* t = findTouchMutable(fingerId);
  if (!t || t->phase == TouchPhase::Ended) return;
  t->deltaPosition = t->deltaPosition + (pos - t->position);
  t->position = pos;
  t->phase = TouchPhase::Ended;
}

int Input::touchCount() const {
  return static_cast<int>(touches_.size());
}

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

Touch* Input::findTouchMutable(int fingerId) {
  return const_cast<Touch*>(std::as_const(*this).findTouch(fingerId));
}

void Input::setAxis(Axis axis, float value) {
  float lo = axis == Axis::Steer ? -1.0f : 0.0f;
  axes_[static_cast<size_t>(axis)] = std::clamp(value, lo, 1.0f);
}

float Input::axis(Axis axis) const {
  return axes_[static_cast<size_t>(axis)];
}

void Input::setScreenSize(Vec2 pixels) {
  // A minimised window reports zero; keep a usable size so layout never divides by zero.
  screenSize_ = {std::max(pixels.x, 1.0f), std::max(pixels.y, 1.0f)};
}

void Input::forgetPresses() {
  held_.fill(false);
  wentDown_.fill(false);
  wentUp_.fill(false);
  touches_.clear();
  axes_.fill(0);
}

void Input::releaseAll() {
  for (int i = 1; i < kKeyCount; ++i)
    if (held_[i]) releaseKey(static_cast<Key>(i));
  // A touch is cancelled, not ended: a finger that never came up must not click what it was on.
  touches_.clear();
  axes_.fill(0);
}

void Input::onSceneChanged(World&) {
  forgetPresses();
}

void Input::setFocused(bool focused) {
  if (focused == focused_) return;
  focused_ = focused;
  if (!focused) releaseAll();
  // A copy: a listener may add or remove listeners.
  auto listeners = focusListeners_;
  for (auto& [id, listener] : listeners)
    if (listener) listener(focused);
}

uint64_t Input::addFocusListener(FocusListener listener) {
  focusListeners_.emplace_back(++lastFocusListener_, std::move(listener));
  return lastFocusListener_;
}

void Input::removeFocusListener(uint64_t id) {
  std::erase_if(focusListeners_, [id](const auto& entry) { return entry.first == id; });
}

}  // namespace engine
