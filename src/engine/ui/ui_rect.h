// An axis-aligned rectangle. In canvas units y goes up, so min is the bottom-left corner; in
// screen pixels y goes down, so min is the top-left corner.
#pragma once

#include <algorithm>

#include "engine/core/math.h"

namespace engine {

struct UiRect {
  Vec2 min;
  Vec2 max;

  float width() const { return max.x - min.x; }
  float height() const { return max.y - min.y; }
  Vec2 size() const { return {width(), height()}; }
  Vec2 center() const { return (min + max) * 0.5f; }
  bool contains(Vec2 p) const {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
  }
  UiRect intersect(const UiRect& o) const {
    UiRect r{{std::max(min.x, o.min.x), std::max(min.y, o.min.y)},
             {std::min(max.x, o.max.x), std::min(max.y, o.max.y)}};
    r.max = {std::max(r.max.x, r.min.x), std::max(r.max.y, r.min.y)};
    return r;
  }
  bool operator==(const UiRect&) const = default;
};

}  // namespace engine
