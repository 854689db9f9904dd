/*
 * Keeps one button or slider focused for the controller and turns pad input into moves, presses
 * and scrolling. due() tells whether a frame needs a step; step() then builds the list of
 * reachable candidates, drops a focus that is no longer among them and acts on the input. The
 * focus lives in a Live handle and is mirrored in the widget's own hasFocus_, so changes must go
 * through focus() to keep the two in agreement. Candidate pointers refer into the list of the
 * current step and must not outlive it.
 */
#include "engine/ui/focus_navigator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/widget_tree.h"

namespace engine {
namespace {

constexpr float kStickPush = 0.5f;

bool focusable(const Component* c) {
  if (!c || !c->isActiveAndEnabled()) return false;
  if (auto* b = dynamic_cast<const Button*>(c)) return b->interactable && b->focusable;
  if (auto* s = dynamic_cast<const Slider*>(c)) return s->interactable && s->focusable;
  return false;
}

// When an object carries both, the button wins over the slider.
Component* widgetOf(GameObject* o) {
  if (!o) return nullptr;
  if (auto* b = o->getComponent<Button>()) return b;
  return o->getComponent<Slider>();
}

}  // namespace

// Forgetting that the controller is in use keeps the next screen from taking a focus until the pad
// is touched again.
void FocusNavigator::clear() {
  focus(nullptr);
  padInUse_ = false;
}

void FocusNavigator::setFocus(Component* widget) {
  focus(widget);
}

// A null widget finds nothing, because candidates() never lists one; callers rely on this for an
// unset focus or neighbour.
const FocusNavigator::Candidate* FocusNavigator::find(const std::vector<Candidate>& all,
                                                      const Component* widget) const {
  for (const Candidate& c : all)
    if (c.widget == widget) return &c;
  return nullptr;
}

void FocusNavigator::focus(const Candidate& c) {
  focus(c.widget);
  if (c.scroll) c.scroll->scrollBy(c.scrollBy);
}

// The old flag is cleared before the new one is set, so focusing the same widget again leaves it
// focused.
void FocusNavigator::focus(Component* widget) {
  Component* old = focused_.get();
  if (auto* b = dynamic_cast<Button*>(old)) b->hasFocus_ = false;
  if (auto* s = dynamic_cast<Slider*>(old)) s->hasFocus_ = false;
  focused_ = Live<Component>(widget);
  if (auto* b = dynamic_cast<Button*>(widget)) b->hasFocus_ = true;
  if (auto* s = dynamic_cast<Slider*>(widget)) s->hasFocus_ = true;
}

std::vector<FocusNavigator::Candidate> FocusNavigator::candidates(
    const std::vector<WidgetEntry>& widgets, Vec2 screen) const {
  std::vector<Candidate> out;
  for (const WidgetEntry& e : widgets) {
    Component* w = widgetOf(e.object);
    if (!focusable(w)) continue;
    Vec2 centre = e.canvas->canvasToScreen(e.rect.center(), screen);
    // Reachable as a finger would find it: nothing else on top of its middle.
    if (hitTest(widgets, centre, screen).widget == w) {
      out.push_back({w, centre, nullptr, {}});
      continue;
    }
    // A widget whose centre is inside the clip but was not hit is covered by something else, and
    // scrolling would not uncover it.
    if (!e.scroll || !e.clipped || e.clip.contains(e.rect.center())) continue;
    // Out of the view's sight: it counts when a finger could reach the view itself.
    WidgetHit view = hitTest(widgets, e.canvas->canvasToScreen(e.clip.center(), screen), screen);
    if (!view.entry || view.entry->scroll != e.scroll) continue;
    Vec2 shift;
    constexpr float kMargin = 24;
    // The shift puts the overflowing edge 24 units inside the view: with the clip ending at 300
    // and the widget at 500, it is 300 - 500 - 24 = -224, which brings that edge to 276. If the
    // widget overflows on both sides, the later test wins, so the left or the bottom edge is the
    // one shown.
    if (e.rect.max.x > e.clip.max.x) shift.x = e.clip.max.x - e.rect.max.x - kMargin;
    if (e.rect.min.x < e.clip.min.x) shift.x = e.clip.min.x - e.rect.min.x + kMargin;
    if (e.rect.max.y > e.clip.max.y) shift.y = e.clip.max.y - e.rect.max.y - kMargin;
    if (e.rect.min.y < e.clip.min.y) shift.y = e.clip.min.y - e.rect.min.y + kMargin;
    out.push_back({w, centre, e.scroll, shift});
  }
  return out;
}

FocusNavigator::Dir FocusNavigator::heldDirection(const Input& in) const {
  float x = in.padAxis(PadAxis::LeftX), y = in.padAxis(PadAxis::LeftY);
  // Stick y is negative upwards. An even diagonal counts as vertical, while x = 0.8, y = -0.6
  // falls through to Right.
  if (in.pad(PadButton::DpadUp) || (y <= -kStickPush && std::fabs(y) >= std::fabs(x)))
    return Dir::Up;
  if (in.pad(PadButton::DpadDown) || (y >= kStickPush && std::fabs(y) >= std::fabs(x)))
    return Dir::Down;
  if (in.pad(PadButton::DpadLeft) || x <= -kStickPush) return Dir::Left;
  if (in.pad(PadButton::DpadRight) || x >= kStickPush) return Dir::Right;
  return Dir::None;
}

FocusNavigator::Dir FocusNavigator::repeatedDirection(const Input& in, double realDt) {
  Dir now = heldDirection(in);
  // Any change acts at once and restarts the timing, a release included. Holding one direction
  // then moves at 0, 0.4, 0.55 and 0.7 seconds, as far as the frame times allow.
  if (now != held_) {
    held_ = now;
    heldFor_ = 0;
    nextRepeat_ = kRepeatDelay;
    return now;
  }
  if (now == Dir::None) return now;
  heldFor_ += realDt;
  // The small tolerance keeps rounding in the summed frame times from delaying a repeat by a
  // frame.
  if (heldFor_ + 1e-9 < nextRepeat_) return Dir::None;
  nextRepeat_ += kRepeatInterval;
  return now;
}

bool FocusNavigator::due(const Input& in) {
  // held_ counts too, so the frame in which the stick is let go still gets a step; without it the
  // old direction would stay held and the next push the same way would look like a continuation.
  bool activity = held_ != Dir::None || heldDirection(in) != Dir::None;
  for (int i = 0; i < kPadButtonCount && !activity; ++i)
    activity = in.padDown(static_cast<PadButton>(i));
  // A press may open a page a few seconds later (behind a loading panel): until then every
  // frame is looked at, so the new page's focus shows the moment it opens.
  if (activity) eagerFrames_ = kEagerFrames;
  // A shown focus needs a step each frame, so that it goes away once its widget is covered or
  // disabled.
  if (activity || focused_) return true;
  if (!padInUse_) return false;
  if (eagerFrames_ > 0) {
    --eagerFrames_;
    return true;
  }
  return ++idleFrames_ % kLookEvery == 0;
}

bool FocusNavigator::step(World&, Input& in, const std::vector<WidgetEntry>& widgets, Vec2 screen,
                          double realDt) {
  Dir d = repeatedDirection(in, realDt);
  bool pressA = in.padDown(PadButton::A), pressB = in.padDown(PadButton::B);
  for (int i = 0; i < kPadButtonCount && !padInUse_; ++i)
    padInUse_ = in.padDown(static_cast<PadButton>(i));
  // With no controller input, no focus and the pad not in use, this leaves before the hit tests
  // that candidates() makes for the widgets.
  if (d == Dir::None && !pressA && !pressB && !focused_ && !padInUse_) return false;
  std::vector<Candidate> all = candidates(widgets, screen);
  // This comes before anything uses the focus, so move() and press() do not act on a widget that
  // is out of reach.
  if (!find(all, focused_.get())) focus(nullptr);
  const Candidate* mark = marked(all);
  bool newScreen = mark && mark->widget != lastMarked_.get();
  // Stored before the return for an empty list: a page hidden for a while behind a panel resets
  // the mark to null, and so counts as new when it is reachable again.
  lastMarked_ = Live<Component>(mark ? mark->widget : nullptr);
  if (all.empty()) return false;
  if (newScreen && padInUse_ && !pressB) focus(*mark);
  if (pressB) {
    back(in, all);
  } else if (!focused_ && (padInUse_ || d != Dir::None || pressA)) {
    // The first touch of the controller on a screen shows where the focus is; it presses nothing.
    if (const Candidate* c = first(all)) focus(*c);
    if (pressA) in.consumePadDown(PadButton::A);
  } else {
    if (d != Dir::None) move(all, d);
    if (pressA) press(in, all);
  }
  // The stick is no button, so the loop above misses it; a direction marks the controller as in
  // use here.
  padInUse_ = padInUse_ || d != Dir::None;
  return d != Dir::None || pressA || pressB;
}

const FocusNavigator::Candidate* FocusNavigator::marked(const std::vector<Candidate>& all) const {
  for (const Candidate& c : all) {
    auto* b = dynamic_cast<Button*>(c.widget);
    if (!b) continue;
    GameObject* mark = b->firstFocusWhileShown.get();
    if (b->firstFocus || (mark && mark->activeInHierarchy())) return &c;
  }
  return nullptr;
}

const FocusNavigator::Candidate* FocusNavigator::first(const std::vector<Candidate>& all) const {
  // A widget the scene marked to start with, else the one nearest the top, then the left; one
  // in sight before one scrolled away.
  if (const Candidate* m = marked(all)) return m;
  const Candidate* best = nullptr;
  for (const Candidate& c : all) {
    // Being in sight outranks position, whichever of the two comes first in the list.
    if (best && (c.scroll != nullptr) != (best->scroll != nullptr)) {
      if (!c.scroll) best = &c;
      continue;
    }
    // Centres within one pixel in height count as one row, where the left one wins: (100, 200.4)
    // is taken over (500, 200).
    if (!best || c.centre.y < best->centre.y - 1 ||
        (std::fabs(c.centre.y - best->centre.y) <= 1 && c.centre.x < best->centre.x))
      best = &c;
  }
  return best;
}

const FocusNavigator::Candidate* FocusNavigator::neighbour(const std::vector<Candidate>& all,
                                                           const Candidate& from, Dir d) const {
  if (auto* b = dynamic_cast<Button*>(from.widget)) {
    GameObject* named = d == Dir::Up     ? b->navUp.get()
                        : d == Dir::Down ? b->navDown.get()
                        : d == Dir::Left ? b->navLeft.get()
                                         : b->navRight.get();
    // A neighbour named in the scene counts only while it is a candidate itself; otherwise the
    // search by position takes over.
    if (const Candidate* c = find(all, widgetOf(named))) return c;
  }
  // The nearest one that way; a widget well off to the side counts as further away.
  const Candidate* best = nullptr;
  float bestScore = std::numeric_limits<float>::max();
  for (const Candidate& c : all) {
    if (c.widget == from.widget) continue;
    Vec2 delta = c.centre - from.centre;
    float along = d == Dir::Up     ? -delta.y
                  : d == Dir::Down ? delta.y
                  : d == Dir::Left ? -delta.x
                                   : delta.x;
    float across = (d == Dir::Up || d == Dir::Down) ? std::fabs(delta.x) : std::fabs(delta.y);
    // Widgets level with this one or behind it are no move in that direction.
    if (along < 1) continue;
    // Sideways distance counts double: going right, a widget 300 away in a straight line scores
    // 300 and beats one 150 along and 100 across, which scores 350.
    float score = along + 2 * across;
    if (score < bestScore) {
      bestScore = score;
      best = &c;
    }
  }
  return best;
}

void FocusNavigator::move(const std::vector<Candidate>& all, Dir d) {
  const Candidate* here = find(all, focused_.get());
  if (!here) return;
  // A slider keeps left and right for its value, so the focus leaves it only by up and down. With
  // a range of 0 to 50, one step is 5.
  if (auto* s = dynamic_cast<Slider*>(here->widget); s && (d == Dir::Left || d == Dir::Right)) {
    float step = (s->maxValue - s->minValue) * kSliderStep;
    s->setValue(s->value() + (d == Dir::Right ? step : -step));
    return;
  }
  if (const Candidate* next = neighbour(all, *here, d)) focus(*next);
}

void FocusNavigator::press(Input& in, const std::vector<Candidate>&) {
  // The press belongs to the menu, not to whatever else listens to A (the horn).
  in.consumePadDown(PadButton::A);
  // On a focused slider the cast gives null, so A is used up without any effect.
  if (auto* b = dynamic_cast<Button*>(focused_.get())) b->click();
}

// The first reachable cancel button in list order is pressed. Without one, B is not consumed and
// stays available to other listeners.
void FocusNavigator::back(Input& in, const std::vector<Candidate>& all) {
  for (const Candidate& c : all) {
    auto* b = dynamic_cast<Button*>(c.widget);
    if (!b || !b->cancel) continue;
    in.consumePadDown(PadButton::B);
    // Cleared before the click, so a focus that the click itself sets is not wiped afterwards.
    focus(nullptr);
    b->click();
    return;
  }
}

}  // namespace engine
