// A viewport onto a larger content rectangle that a finger drags along. Its own rectangle is the
// viewport; widgets below it are clipped to it. normalizedPosition is 0..1 on each axis: x 0 shows
// the content's left edge, y 1 shows its top edge.
#pragma once

#include "engine/core/component.h"
#include "engine/core/live.h"
#include "engine/core/math.h"
#include "engine/data/type_builder.h"
#include "engine/ui/rect_transform.h"

namespace engine {

class ScrollView : public Component {
  RIGWAY_COMPONENT(ScrollView)
 public:
  static void describe(TypeBuilder<ScrollView>& t);

  Live<RectTransform> content;
  bool horizontal = true;
  bool vertical = true;

  Vec2 normalizedPosition() const { return normalized_; }
  // Moves the content so the viewport shows that part of it; each axis clamped to 0..1.
  void setNormalizedPosition(Vec2 position);
  // Drags the content by a distance in canvas units along the axes the view scrolls on, never
  // past its edges.
  void scrollBy(Vec2 canvasDelta);

  void Start() override;

 private:
  // How far the content reaches beyond the viewport on each axis (0 when it fits).
  Vec2 overflow() const;
  Vec2 measureNormalized() const;

  Vec2 normalized_{0, 1};
};

}  // namespace engine
