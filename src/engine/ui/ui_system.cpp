/*
 * Routes touches, shortcut keys, controller focus and device notices to the widgets, and paints
 * them on request. onInput clears the hover marks and drops pointers whose touch has gone, then
 * runs the shortcuts, the focus step and last the touches. A Pointer remembers what a finger went
 * down on and the scroll view around it: press creates it, drag and release act on it, and scroll
 * can turn a button press into a scroll for the rest of the touch.
 */
#include "engine/ui/ui_system.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/device/device.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/focus_loss_shortcut.h"
#include "engine/ui/key_shortcut.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/widget_painter.h"

namespace engine {
namespace {

// The position is a fraction of the slider's width: on a track from 100 to 300, a finger at 150
// gives 0.25. Past either end the fraction leaves 0..1 and setNormalizedValue clamps it. A track
// without width is skipped, as it would divide by zero.
void dragSlider(Slider& s, Vec2 screenPos, Vec2 screen) {
  auto* rt = s.gameObject().getComponent<RectTransform>();
  auto* canvas = s.gameObject().getComponentInParent<Canvas>();
  if (!rt || !canvas) return;
  UiRect r = rt->canvasRect();
  if (r.width() <= 0) return;
  Vec2 p = canvas->screenToCanvas(screenPos, screen);
  s.setNormalizedValue((p.x - r.min.x) / r.width());
}

bool isActive(const Component* c) {
  return c && c->isActiveAndEnabled();
}

}  // namespace

// Without an Input service, the size that a newly built Input reports is used.
Vec2 UiSystem::screenOf(World& world) {
  const Input* in = world.service<Input>();
  return in ? in->screenSize() : Input().screenSize();
}

void UiSystem::onInput(World& world) {
  if (auto* device = world.service<Device>()) {
    auto due = device->takeNotices();
    // The board holds one notice, so of several that arrive together the last is shown.
    if (!due.empty()) notices_.post(due.back(), world.clock().unscaledTime);
  }
  Input* in = world.service<Input>();
  // Hover is rebuilt from the touches on each call. Clearing it ahead of the early returns keeps a
  // button from staying marked when input is off or no finger is down.
  clearHover();
  if (!in || !inputEnabled_) return;
  Vec2 screen = in->screenSize();
  // A touch that vanished without coming up (cancelled, forgotten) leaves its button unpressed.
  std::erase_if(pointers_, [in](const Pointer& p) {
    if (in->findTouch(p.fingerId)) return false;
    if (p.kind == HitKind::Button)
      if (auto* b = static_cast<Button*>(p.widget.get())) b->pressed_ = false;
    return true;
  });
  KeyShortcut::runAll(world, *in, screen);
  // Heard once, in the frame the window lost the player's attention.
  if (wasFocused_ && !in->focused()) FocusLossShortcut::runAll(world, screen);
  wasFocused_ = in->focused();
  bool padWork = focus_.due(*in);
  // With no touch and no controller work, the widgets need not be laid out.
  if (in->touchCount() == 0 && !padWork) return;
  // Collected after the shortcuts: a shortcut's click may have opened or closed a panel.
  auto widgets = collectWidgets(world);
  // A focus step that reports true may have changed what is on screen, so the touches below get a
  // fresh list.
  if (padWork && focus_.step(world, *in, widgets, screen, world.clock().unscaledDeltaTime))
    widgets = collectWidgets(world);
  // Removal waits until the loop is over, as `p` points into pointers_.
  std::vector<int> finished;
  for (int i = 0; i < in->touchCount(); ++i) {
    const Touch& t = in->touch(i);
    Pointer* p = findPointer(t.fingerId);
    // A tap that went down and up within one frame arrives as Ended alone.
    if (t.phase == TouchPhase::Began || (!p && t.phase == TouchPhase::Ended)) {
      focus_.clear();
      // press adds to pointers_, which may move its elements, so `p` is taken afresh from the
      // result. A touch that arrives as Ended goes on to release below and can still click.
      p = &press(t, widgets, screen);
    }
    if (!p) continue;  // held since before this system saw it: not ours
    if (t.phase == TouchPhase::Ended) {
      release(*p, t, widgets, screen);
      finished.push_back(t.fingerId);
      continue;
    }
    drag(*p, t, widgets, screen);
    hover(t, widgets, screen);
  }
  std::erase_if(pointers_, [&](const Pointer& p) {
    return std::find(finished.begin(), finished.end(), p.fingerId) != finished.end();
  });
}

void UiSystem::onSceneChanged(World&) {
  pointers_.clear();
  hovered_.clear();
  // The controller stays in use: the new scene's screen gets its focus at once.
  focus_.setFocus(nullptr);
}

// The result points into the vector and holds until pointers_ next changes.
UiSystem::Pointer* UiSystem::findPointer(int fingerId) {
  auto it = std::find_if(pointers_.begin(), pointers_.end(),
                         [fingerId](const Pointer& p) { return p.fingerId == fingerId; });
  return it == pointers_.end() ? nullptr : &*it;
}

UiSystem::Pointer& UiSystem::press(const Touch& t, const std::vector<WidgetEntry>& widgets,
                                   Vec2 screen) {
  // A finger has one pointer at most; a new press replaces what an earlier touch with the same id
  // left behind.
  std::erase_if(pointers_, [&t](const Pointer& p) { return p.fingerId == t.fingerId; });
  WidgetHit hit = hitTest(widgets, t.position, screen);
  Pointer p;
  p.fingerId = t.fingerId;
  p.kind = hit.kind;
  p.widget = Live<Component>(hit.widget);
  // Kept even when the finger lands on a button, so that a drag begun there can still scroll the
  // view around it.
  p.scroll = Live<ScrollView>(hit.entry ? hit.entry->scroll : nullptr);
  p.start = p.last = t.position;
  if (hit.kind == HitKind::Button) static_cast<Button*>(hit.widget)->pressed_ = true;
  if (hit.kind == HitKind::Slider)
    dragSlider(*static_cast<Slider*>(hit.widget), t.position, screen);
  pointers_.push_back(p);
  return pointers_.back();
}

void UiSystem::drag(Pointer& p, const Touch& t, const std::vector<WidgetEntry>& widgets,
                    Vec2 screen) {
  Component* w = p.widget.get();
  // A slider keeps the finger it was pressed with: moving off the track goes on sliding it, and
  // the view around it does not scroll.
  if (p.kind == HitKind::Slider) {
    if (isActive(w) && t.phase == TouchPhase::Moved) {
      dragSlider(*static_cast<Slider*>(w), t.position, screen);
    }
    return;
  }
  // The distance is taken from where the finger went down, so slow movement adds up. Once
  // scrolling has begun, coming back near the start does not end it.
  if (p.scroll && (p.scrolling || (t.position - p.start).length() > kDragThreshold)) {
    scroll(p, t, screen);
    return;
  }
  if (p.kind == HitKind::Button && isActive(w)) {
    // Pressed shows only while the finger is still on the button it went down on.
    WidgetHit now = hitTest(widgets, t.position, screen);
    static_cast<Button*>(w)->pressed_ = now.widget == w;
  }
}

void UiSystem::scroll(Pointer& p, const Touch& t, Vec2 screen) {
  if (!p.scrolling) {
    // From here on the finger drags the view; whatever it pressed is let go unclicked.
    if (p.kind == HitKind::Button) {
      if (auto* b = static_cast<Button*>(p.widget.get())) b->pressed_ = false;
    }
    p.kind = HitKind::ScrollView;
    p.widget = Live<Component>(p.scroll.get());
    p.scrolling = true;
  }
  ScrollView* sv = p.scroll.get();
  auto* canvas = sv ? sv->gameObject().getComponentInParent<Canvas>() : nullptr;
  if (canvas && sv->isActiveAndEnabled()) {
    float s = canvas->scaleFor(screen);
    // p.last still holds the starting point on the first call, so the content catches up with the
    // distance covered before the threshold was passed.
    Vec2 d = t.position - p.last;
    // Screen y runs down and canvas y up, hence the minus sign: at a scale of 2, a finger moving
    // 30 pixels up shifts the content 15 units up.
    sv->scrollBy({d.x / s, -d.y / s});
  }
  p.last = t.position;
}

void UiSystem::release(Pointer& p, const Touch& t, const std::vector<WidgetEntry>& widgets,
                       Vec2 screen) {
  // A quick flick may pass the threshold only in its last event; treating it as a scroll here
  // keeps it from clicking the button it began on.
  if (p.scroll && !p.scrolling && (t.position - p.start).length() > kDragThreshold) {
    scroll(p, t, screen);
  }
  if (p.kind == HitKind::Slider) {
    if (auto* s = static_cast<Slider*>(p.widget.get()); isActive(s)) {
      dragSlider(*s, t.position, screen);
    }
    return;
  }
  if (p.kind != HitKind::Button) return;
  auto* b = static_cast<Button*>(p.widget.get());
  if (!b) return;
  // Unpressed before the checks below, so a button disabled during the touch does not stay down.
  b->pressed_ = false;
  if (!isActive(b)) return;
  // The click goes to the button only when the finger comes up on that same button.
  if (hitTest(widgets, t.position, screen).widget == b) b->click();
}

void UiSystem::hover(const Touch& t, const std::vector<WidgetEntry>& widgets, Vec2 screen) {
  WidgetHit hit = hitTest(widgets, t.position, screen);
  if (hit.kind != HitKind::Button) return;
  auto* b = static_cast<Button*>(hit.widget);
  b->hovered_ = true;
  // Remembered so that clearHover can unmark it at the next input step, if it still exists by
  // then.
  hovered_.emplace_back(b);
}

void UiSystem::clearHover() {
  for (auto& live : hovered_) {
    if (Button* b = live.get()) b->hovered_ = false;
  }
  hovered_.clear();
}

void UiSystem::forEachWidget(World& world,
                             const std::function<void(const WidgetDraw&)>& visit) const {
  paint(world, screenOf(world), visit);
}

void UiSystem::paint(World& world, Vec2 screen,
                     const std::function<void(const WidgetDraw&)>& visit) const {
  paintWidgets(collectWidgets(world), screen, visit);
  // Painted after the widgets, so that notices come last in the order of visits, and timed by the
  // unscaled clock they were posted with.
  notices_.paint(screen, world.clock().unscaledTime, visit);
}

GameObject* UiSystem::widgetAt(World& world, Vec2 screenPos) const {
  WidgetHit hit = hitTest(collectWidgets(world), screenPos, screenOf(world));
  return hit.widget ? &hit.widget->gameObject() : nullptr;
}

// True from the press until the touch ends, scrolling included, as long as the widget exists. A
// tap that begins and ends within one onInput has already lost its pointer when that call returns.
bool UiSystem::touchOnWidget(int fingerId) const {
  return std::any_of(pointers_.begin(), pointers_.end(), [fingerId](const Pointer& p) {
    return p.fingerId == fingerId && p.kind != HitKind::None && p.widget;
  });
}

}  // namespace engine
