// A widget's rectangle, placed inside its parent's: the anchors pick a point or a stretch of the
// parent (0..1 of its width and height), the pivot is the point of the widget that sits at the
// anchored position, and sizeDelta is the size beyond what the anchors stretch over.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/data/type_builder.h"
#include "engine/ui/ui_rect.h"

namespace engine {

class RectTransform : public Component {
  RIGWAY_COMPONENT(RectTransform)
 public:
  using Rect = UiRect;

  static void describe(TypeBuilder<RectTransform>& t);

  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 sizeDelta{100, 100};

  Vec2 anchoredPosition() const { return anchoredPosition_; }
  void setAnchoredPosition(Vec2 p) { anchoredPosition_ = p; }

  // In canvas units. A rectangle on the canvas's own object is the whole canvas.
  Rect canvasRect() const;
  // What this rectangle is laid out in: the parent's rectangle, or the canvas's when the parent
  // has none.
  Rect parentRect() const;

 private:
  Vec2 anchoredPosition_;
};

}  // namespace engine
