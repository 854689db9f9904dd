// The widget toolkit's frame hook. At the input step it hit-tests this frame's touches (the mouse
// is touch 0) against the widgets on screen: a press and a release inside the same button clicks
// it, a finger on a slider drags its value, a finger that travels on a scroll view drags its
// content. Key shortcuts press their buttons first, and in the frame the window loses the
// player's attention, the focus-loss shortcuts; then a game controller moves the focus and
// presses (focus_navigator.h). Layout follows the Input service's screen size. Whoever records
// the player's doings hears every click and slider change, from any source.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/live.h"
#include "engine/core/math.h"
#include "engine/core/system.h"
#include "engine/ui/focus_navigator.h"
#include "engine/ui/notice_board.h"
#include "engine/ui/widget_draw.h"
#include "engine/ui/widget_tree.h"

namespace engine {

class Button;
class Component;
class GameObject;
class ScrollView;
class Slider;
struct Touch;

class UiSystem : public System {
 public:
  // How far a finger must travel on a scroll view before it scrolls instead of pressing.
  static constexpr float kDragThreshold = 12;

  void onInput(World& world) override;
  void onSceneChanged(World& world) override;

  // Every widget on screen, in drawing order; the engine's notice, when one is up, last.
  void forEachWidget(World& world, const std::function<void(const WidgetDraw&)>& visit) const;
  // The same, laid out for a frame of `screen` pixels (a renderer's, which on a high-density
  // display has more pixels than the window has coordinates).
  void paint(World& world, Vec2 screen, const std::function<void(const WidgetDraw&)>& visit) const;
  // The widget object that would take a touch at this screen point, or null when the point is
  // free for the game (HUD-aware touch steering asks this).
  GameObject* widgetAt(World& world, Vec2 screenPos) const;
  // True while that finger is held down on a widget.
  bool touchOnWidget(int fingerId) const;

  NoticeBoard& notices() { return notices_; }
  const NoticeBoard& notices() const { return notices_; }
  FocusNavigator& focus() { return focus_; }
  // While off (a replay plays), the player's touches, keys and controller leave the widgets
  // alone; code and the replay still click them.
  void setInputEnabled(bool on) { inputEnabled_ = on; }
  bool inputEnabled() const { return inputEnabled_; }

  // Told of every click that goes through and every slider change, as they happen.
  struct Observer {
    std::function<void(Button&)> clicked;
    std::function<void(Slider&)> slid;
  };
  void setObserver(Observer observer) { observer_ = std::move(observer); }
  void heardClick(Button& button) {
    if (observer_.clicked) observer_.clicked(button);
  }
  void heardSlide(Slider& slider) {
    if (observer_.slid) observer_.slid(slider);
  }

 private:
  struct Pointer {
    int fingerId = 0;
    HitKind kind = HitKind::None;
    Live<Component> widget;
    Live<ScrollView> scroll;
    Vec2 start;
    Vec2 last;
    bool scrolling = false;
  };

  static Vec2 screenOf(World& world);
  Pointer& press(const Touch& t, const std::vector<WidgetEntry>& widgets, Vec2 screen);
  void drag(Pointer& p, const Touch& t, const std::vector<WidgetEntry>& widgets, Vec2 screen);
  void release(Pointer& p, const Touch& t, const std::vector<WidgetEntry>& widgets, Vec2 screen);
  void scroll(Pointer& p, const Touch& t, Vec2 screen);
  void hover(const Touch& t, const std::vector<WidgetEntry>& widgets, Vec2 screen);
  void clearHover();
  Pointer* findPointer(int fingerId);

  std::vector<Pointer> pointers_;
  std::vector<Live<Button>> hovered_;
  NoticeBoard notices_;
  bool wasFocused_ = true;
  FocusNavigator focus_;
  bool inputEnabled_ = true;
  Observer observer_;
};

}  // namespace engine
