/*
 * Steps a point along the straight line to a target and never past it.
 */
#include "game/motion/ui_motion.h"

namespace game {

engine::Vec2 stepToward(engine::Vec2 from, engine::Vec2 to, float maxStep) {
  engine::Vec2 way = to - from;
  float length = way.length();
  // With a negative maxStep only the zero test keeps the division below from dividing by 0.
  if (length <= maxStep || length == 0) return to;
  return from + way * (maxStep / length);
}

}  // namespace game
