// Menus on a game controller: one button or slider at a time has the focus, the d-pad or the left
// stick moves it to the neighbour in that direction (a neighbour named in the scene, else the
// nearest widget that way on screen), A presses the focused button, left and right move a focused
// slider, and B presses the screen's way back (a button marked `cancel`). Only widgets a finger
// could reach now take part, so a panel on top keeps the focus to itself; a widget scrolled out
// of a scroll view's sight counts while the view can be reached, and is scrolled into sight when
// the focus comes to it. A touch or a click
// hides the focus again, as the pointer is then the player's tool. Part of the UiSystem.
#pragma once

#include <vector>

#include "engine/core/live.h"
#include "engine/core/math.h"

namespace engine {

class Component;
class Input;
class ScrollView;
class World;
struct WidgetEntry;

class FocusNavigator {
 public:
  // A held stick or d-pad moves again after this long, then at the repeat rate (real seconds,
  // so a paused game's menus move the same).
  static constexpr double kRepeatDelay = 0.4;
  static constexpr double kRepeatInterval = 0.15;
  // A slider moves by this share of its range per step.
  static constexpr float kSliderStep = 0.1f;

  // Whether this frame asks for a step: the controller did something, a focus is shown, or, with
  // the controller in use, every few frames to notice a screen that has come up by itself. Most
  // frames of a level driven by keys or touch ask nothing, and lay out no widgets for it.
  bool due(const Input& input);
  static constexpr int kLookEvery = 10;
  static constexpr int kEagerFrames = 300;
  // True when it pressed or moved something (the screen may have changed).
  bool step(World& world, Input& input, const std::vector<WidgetEntry>& widgets, Vec2 screen,
            double realDt);
  // No focus shown (a touch, a new scene).
  void clear();
  // The widget with the focus (a Button or a Slider), or null.
  Component* focused() const { return focused_.get(); }
  void setFocus(Component* widget);

 private:
  enum class Dir { None, Up, Down, Left, Right };
  struct Candidate {
    Component* widget;
    Vec2 centre;  // screen pixels
    // A widget scrolled out of its scroll view's sight: still reachable, scrolled in when focused.
    ScrollView* scroll = nullptr;
    Vec2 scrollBy;  // canvas units that bring it into sight
  };

  Dir heldDirection(const Input& input) const;
  Dir repeatedDirection(const Input& input, double realDt);
  std::vector<Candidate> candidates(const std::vector<WidgetEntry>& widgets, Vec2 screen) const;
  const Candidate* neighbour(const std::vector<Candidate>& all, const Candidate& from, Dir d) const;
  // The widget the screen wants the focus on first: one the scene marked, else the top left.
  const Candidate* first(const std::vector<Candidate>& all) const;
  const Candidate* marked(const std::vector<Candidate>& all) const;
  void move(const std::vector<Candidate>& all, Dir d);
  void press(Input& input, const std::vector<Candidate>& all);
  void back(Input& input, const std::vector<Candidate>& all);
  void focus(Component* widget);
  void focus(const Candidate& c);
  const Candidate* find(const std::vector<Candidate>& all, const Component* widget) const;

  Live<Component> focused_;
  // The controller is in use for the menus: each screen that comes up gets a focus at once.
  bool padInUse_ = false;
  // The marked first widget of the screen as it stood last frame: a new one (a page opened)
  // takes the focus.
  Live<Component> lastMarked_;
  int idleFrames_ = 0;
  int eagerFrames_ = 0;
  Dir held_ = Dir::None;
  double heldFor_ = 0;
  double nextRepeat_ = 0;
};

}  // namespace engine
