/*
 * Converts between screen pixels and canvas units with one uniform scale and both centres aligned.
 * The conversions all go through scaleFor(), which works from reference(), so a point taken to the
 * screen and back meets the same scale and fallback size.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/core/world.h"

namespace engine {
namespace {

constexpr Vec2 kDefaultReference{1920, 1080};

}  // namespace

RIGWAY_REGISTER_COMPONENT(Canvas)

void Canvas::describe(TypeBuilder<Canvas>& t) {
  t.field("referenceWidth", &Canvas::referenceWidth);
  t.field("referenceHeight", &Canvas::referenceHeight);
  t.field("sortOrder", &Canvas::sortOrder);
}

void Canvas::OnEnable() {
  world().keepEnabled(*this, true);
}

void Canvas::OnDisable() {
  world().keepEnabled(*this, false);
}

Vec2 Canvas::reference() const {
  // A scene that leaves out or zeroes the size still gets a usable canvas.
  return {referenceWidth > 0 ? referenceWidth : kDefaultReference.x,
          referenceHeight > 0 ? referenceHeight : kDefaultReference.y};
}

UiRect Canvas::rect() const {
  Vec2 half = reference() * 0.5f;
  return {{-half.x, -half.y}, {half.x, half.y}};
}

UiRect Canvas::defaultRect() {
  Vec2 half = kDefaultReference * 0.5f;
  return {{-half.x, -half.y}, {half.x, half.y}};
}

// The tighter axis decides: a 2400 x 1080 screen with the default reference gives min(1.25, 1) =
// 1, leaving 240 pixels free on each side.
float Canvas::scaleFor(Vec2 screen) const {
  Vec2 ref = reference();
  float s = std::min(screen.x / ref.x, screen.y / ref.y);
  // A screen without area would give 0, and screenToCanvas() divides by this.
  return s > 0 ? s : 1.0f;
}

Vec2 Canvas::screenToCanvas(Vec2 px, Vec2 screen) const {
  float s = scaleFor(screen);
  return {(px.x - screen.x * 0.5f) / s, (screen.y * 0.5f - px.y) / s};
}

Vec2 Canvas::canvasToScreen(Vec2 point, Vec2 screen) const {
  float s = scaleFor(screen);
  return {screen.x * 0.5f + point.x * s, screen.y * 0.5f - point.y * s};
}

// The y axis flips, so the top-left screen corner comes from min.x and max.y; passing min and max
// straight through would swap top and bottom.
UiRect Canvas::canvasToScreen(const UiRect& r, Vec2 screen) const {
  return {canvasToScreen(Vec2{r.min.x, r.max.y}, screen),
          canvasToScreen(Vec2{r.max.x, r.min.y}, screen)};
}

}  // namespace engine
