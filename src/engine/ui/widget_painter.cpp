/*
 * Converts the widget entries, in list order, into draw items handed straight to the visitor; an
 * entry may give several items or none. An item starts from a shared base that maps canvas
 * rectangles to screen pixels, then gains its colour, picture or text. Within one entry the order
 * is image or plain button face, slider parts, text, then focus frame, so later items land on top.
 * Nothing is remembered between calls.
 */
#include "engine/ui/widget_painter.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

constexpr Color kButtonFace{0.85f, 0.85f, 0.85f, 1};
constexpr Color kSliderTrack{0.25f, 0.25f, 0.25f, 1};
constexpr Color kSliderFill{0.95f, 0.65f, 0.15f, 1};
constexpr Color kSliderHandle{1, 1, 1, 1};
constexpr Color kFocusFrame{0.45f, 0.92f, 1.0f, 1};
// Not multiplied by the canvas scale, so the frame is equally thick on every canvas.
constexpr float kFocusFrameWidth = 4;  // pixels

// Treats a disabled component as absent, so callers need only one null check.
template <class T>
T* enabledComponent(const GameObject& o) {
  T* c = o.getComponent<T>();
  return c && c->enabled() ? c : nullptr;
}

// Pressed wins over hovered: a red of 0.8 becomes 0.6 when pressed and 0.72 when only hovered.
// Alpha stays out of that scaling and is halved when the button is not interactable.
Color tinted(Color c, const Button& b) {
  float k = b.pressed() ? 0.75f : (b.hovered() ? 0.9f : 1.0f);
  Color out{c.r * k, c.g * k, c.b * k, c.a};
  if (!b.interactable) out.a *= 0.5f;
  return out;
}

WidgetDraw baseDraw(const WidgetEntry& e, Vec2 screen, WidgetKind kind) {
  WidgetDraw d;
  d.kind = kind;
  d.object = e.object;
  d.screenRect = e.canvas->canvasToScreen(e.rect, screen);
  d.clipped = e.clipped;
  // Otherwise clipRect keeps its default, so it means something only while clipped is true.
  if (e.clipped) d.clipRect = e.canvas->canvasToScreen(e.clip, screen);
  d.sortOrder = e.canvas->sortOrder;
  // Only the widget's own turn: a spinning needle or steering wheel, not its parents'.
  const Quat& q = e.object->transform().localRotation();
  if (q.x != 0 || q.y != 0 || q.z != 0) d.rotation = q.eulerAngles().z;
  return d;
}

// A null button leaves the item untouched. The item's colour must be set beforehand, because the
// tint multiplies it.
void withButtonState(WidgetDraw& d, const Button* b) {
  if (!b) return;
  d.color = tinted(d.color, *b);
  d.hovered = b->hovered();
  d.pressed = b->pressed();
  d.focused = b->hasFocus();
  d.interactable = b->interactable;
}

void paintSlider(const WidgetEntry& e, const Slider& s, Vec2 screen,
                 const std::function<void(const WidgetDraw&)>& visit) {
  WidgetDraw track = baseDraw(e, screen, WidgetKind::SliderTrack);
  track.color = kSliderTrack;
  track.interactable = s.interactable;
  visit(track);
  float t = s.normalizedValue();
  // The fill keeps the whole track rectangle; fillAmount with horizontalFill tells the renderer
  // how much of it to show.
  WidgetDraw fill = track;
  fill.kind = WidgetKind::SliderFill;
  fill.color = kSliderFill;
  fill.fillAmount = t;
  fill.horizontalFill = true;
  visit(fill);
  WidgetDraw handle = track;
  handle.kind = WidgetKind::SliderHandle;
  handle.color = kSliderHandle;
  float h = track.screenRect.height();
  // The handle is as wide as the track is high and centred on the value. A track from x 100 to
  // 300, 20 high, at t 0.25 puts the centre at 150 and the handle from 140 to 160; at t 0 half of
  // it hangs over the left end.
  float x = track.screenRect.min.x + track.screenRect.width() * t;
  handle.screenRect = {{x - h * 0.5f, track.screenRect.min.y},
                       {x + h * 0.5f, track.screenRect.max.y}};
  visit(handle);
}

// The controller's focus: a bright frame just outside the widget, drawn over it.
void paintFocusFrame(const WidgetEntry& e, Vec2 screen,
                     const std::function<void(const WidgetDraw&)>& visit) {
  WidgetDraw d = baseDraw(e, screen, WidgetKind::Image);
  d.color = kFocusFrame;
  d.focused = true;
  UiRect r = d.screenRect;
  float w = kFocusFrameWidth;
  // The top and bottom strips reach w past both sides to fill the corners, and the side strips
  // span only the widget's height, so no two overlap.
  const UiRect sides[] = {{{r.min.x - w, r.min.y - w}, {r.max.x + w, r.min.y}},
                          {{r.min.x - w, r.max.y}, {r.max.x + w, r.max.y + w}},
                          {{r.min.x - w, r.min.y}, {r.min.x, r.max.y}},
                          {{r.max.x, r.min.y}, {r.max.x + w, r.max.y}}};
  for (const UiRect& side : sides) {
    d.screenRect = side;
    visit(d);
  }
}

void paintEntry(const WidgetEntry& e, Vec2 screen,
                const std::function<void(const WidgetDraw&)>& visit) {
  const GameObject& o = *e.object;
  Button* button = enabledComponent<Button>(o);
  // An enabled image serves as the button's face and takes its tint; the plain face is only for a
  // button without one.
  if (auto* img = enabledComponent<Image>(o)) {
    WidgetDraw d = baseDraw(e, screen, WidgetKind::Image);
    d.color = img->color;
    d.texture = img->texture;
    if (img->sliceBorder > 0) {
      d.sliceTexels = img->sliceBorder;
      // A border of 10 with sliceScale 2 on a canvas scaled by 1.5 is 30 pixels on screen.
      d.slicePixels = img->sliceBorder * img->sliceScale * e.canvas->scaleFor(screen);
    }
    d.fillAmount = img->fillAmount();
    d.horizontalFill = img->horizontalFill();
    withButtonState(d, button);
    visit(d);
  } else if (button) {
    WidgetDraw d = baseDraw(e, screen, WidgetKind::Button);
    d.color = kButtonFace;
    withButtonState(d, button);
    visit(d);
  }
  if (auto* s = enabledComponent<Slider>(o)) paintSlider(e, *s, screen, visit);
  if (auto* text = enabledComponent<Text>(o)) {
    WidgetDraw d = baseDraw(e, screen, WidgetKind::Text);
    d.color = text->color;
    d.text = text->text();
    d.fontSize = text->fontSize * e.canvas->scaleFor(screen);
    d.alignment = text->alignment;
    d.wrap = text->wrap;
    d.shadowColor = text->shadowColor;
    visit(d);
  }
  auto* slider = enabledComponent<Slider>(o);
  // A disabled button or slider came back null above, so it gets no frame even if it still holds
  // the focus.
  if ((button && button->hasFocus()) || (slider && slider->hasFocus()))
    paintFocusFrame(e, screen, visit);
}

}  // namespace

void paintWidgets(const std::vector<WidgetEntry>& widgets, Vec2 screen,
                  const std::function<void(const WidgetDraw&)>& visit) {
  for (const WidgetEntry& e : widgets)
    paintEntry(e, screen, visit);
}

}  // namespace engine
