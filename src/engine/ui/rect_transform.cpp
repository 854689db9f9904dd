/*
 * Works out a widget's rectangle in canvas units by climbing the parents. canvasRect asks
 * parentRect for the space to sit in, and parentRect calls the parent's canvasRect, until a canvas
 * or the default rectangle ends the climb. Nothing is cached, so a moved parent shows at the next
 * call.
 */
#include "engine/ui/rect_transform.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"

namespace engine {

RIGWAY_REGISTER_COMPONENT(RectTransform)

void RectTransform::describe(TypeBuilder<RectTransform>& t) {
  t.field("anchorMin", &RectTransform::anchorMin);
  t.field("anchorMax", &RectTransform::anchorMax);
  t.field("pivot", &RectTransform::pivot);
  t.field("anchoredPosition", &RectTransform::anchoredPosition_);
  t.field("sizeDelta", &RectTransform::sizeDelta);
}

RectTransform::Rect RectTransform::parentRect() const {
  GameObject* parent = gameObject().parent();
  if (!parent) return Canvas::defaultRect();
  if (auto* rt = parent->getComponent<RectTransform>()) return rt->canvasRect();
  if (auto* canvas = parent->getComponentInParent<Canvas>()) return canvas->rect();
  return Canvas::defaultRect();
}

RectTransform::Rect RectTransform::canvasRect() const {
  if (auto* canvas = gameObject().getComponent<Canvas>()) return canvas->rect();
  Rect p = parentRect();
  Vec2 ps = p.size();
  Vec2 aMin{p.min.x + ps.x * anchorMin.x, p.min.y + ps.y * anchorMin.y};
  Vec2 aMax{p.min.x + ps.x * anchorMax.x, p.min.y + ps.y * anchorMax.y};
  Vec2 size = (aMax - aMin) + sizeDelta;
  // In a parent 0 to 200 wide, with anchors and pivot at 0.5, position 10 and sizeDelta 100, the
  // pivot lands at 110 and the rectangle spans 60 to 160.
  Vec2 pivotAt{aMin.x + (aMax.x - aMin.x) * pivot.x + anchoredPosition_.x,
               aMin.y + (aMax.y - aMin.y) * pivot.y + anchoredPosition_.y};
  Vec2 min{pivotAt.x - size.x * pivot.x, pivotAt.y - size.y * pivot.y};
  return {min, min + size};
}

}  // namespace engine
