/*
 * Scrolls by moving the content's anchored position while the viewport stays put.
 * setNormalizedPosition turns a 0..1 position into a placement, and measureNormalized reads the
 * position back from where the content lies. scrollBy uses both, moving first and then measuring
 * and placing again.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/unit_interval.h"

namespace engine {

RIGWAY_REGISTER_COMPONENT(ScrollView)

void ScrollView::describe(TypeBuilder<ScrollView>& t) {
  t.field("content", &ScrollView::content);
  t.field("horizontal", &ScrollView::horizontal);
  t.field("vertical", &ScrollView::vertical);
  t.field("normalizedPosition", &ScrollView::normalized_);
}

void ScrollView::Start() {
  // The scene's position takes effect once every rectangle below has its data.
  setNormalizedPosition(normalized_);
}

Vec2 ScrollView::overflow() const {
  auto* view = gameObject().getComponent<RectTransform>();
  RectTransform* c = content.get();
  if (!view || !c) return {};
  Vec2 v = view->canvasRect().size();
  Vec2 s = c->canvasRect().size();
  return {std::max(0.0f, s.x - v.x), std::max(0.0f, s.y - v.y)};
}

// The position is stored even when the viewport or content is missing. An axis on which the
// content fits gets no shift, so the content keeps its own placement there.
void ScrollView::setNormalizedPosition(Vec2 position) {
  normalized_ = {UnitInterval::clamp(position.x), UnitInterval::clamp(position.y)};
  auto* view = gameObject().getComponent<RectTransform>();
  RectTransform* c = content.get();
  if (!view || !c) return;
  UiRect v = view->canvasRect();
  UiRect r = c->canvasRect();
  Vec2 over = overflow();
  Vec2 shift;
  if (over.x > 0) shift.x = (v.min.x - normalized_.x * over.x) - r.min.x;
  // With a viewport from 0 to 300 and content 500 high, over.y is 200: y 1 puts the content's top
  // at 300, and y 0 puts it at 500, which brings its bottom to 0.
  if (over.y > 0) shift.y = (v.max.y + (1 - normalized_.y) * over.y) - r.max.y;
  c->setAnchoredPosition(c->anchoredPosition() + shift);
}

Vec2 ScrollView::measureNormalized() const {
  auto* view = gameObject().getComponent<RectTransform>();
  RectTransform* c = content.get();
  if (!view || !c) return normalized_;
  UiRect v = view->canvasRect();
  UiRect r = c->canvasRect();
  Vec2 over = overflow();
  Vec2 n = normalized_;
  if (over.x > 0) n.x = UnitInterval::clamp((v.min.x - r.min.x) / over.x);
  if (over.y > 0) n.y = UnitInterval::clamp(1 - (r.max.y - v.max.y) / over.y);
  return n;
}

void ScrollView::scrollBy(Vec2 canvasDelta) {
  RectTransform* c = content.get();
  if (!c) return;
  Vec2 over = overflow();
  Vec2 d{horizontal && over.x > 0 ? canvasDelta.x : 0.0f,
         vertical && over.y > 0 ? canvasDelta.y : 0.0f};
  // This move may overshoot. In a viewport whose top is at 300, content dragged down to a top of
  // 290 with 200 to spare measures 1.05, is clamped to 1 and goes back to 300.
  c->setAnchoredPosition(c->anchoredPosition() + d);
  // Re-placing at the measured (clamped) position stops the content at its edges.
  setNormalizedPosition(measureNormalized());
}

}  // namespace engine
