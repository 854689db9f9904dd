/*
 * Turns points fed lane by lane into quads for the renderer. addPoint joins each accepted point to
 * the lane's stored end and puts the quad into a ring shared by the lanes; breakLane forgets the
 * join, and segments() copies the ring out in laying order.
 */
#include "engine/render/track_marks.h"

#include <algorithm>
#include "engine/core/world.h"

namespace engine {

namespace {
constexpr int kMaxLanes = 16;
// Laid a little above the ground so the marks never flicker into it.
constexpr float kLift = 0.03f;
}  // namespace

RIGWAY_REGISTER_COMPONENT(TrackMarks)

void TrackMarks::describe(TypeBuilder<TrackMarks>& t) {
  t.field("color", &TrackMarks::color);
  t.field("width", &TrackMarks::width);
  t.field("maxSegments", &TrackMarks::maxSegments);
  t.field("minStep", &TrackMarks::minStep);
}

void TrackMarks::addPoint(int lane, Vec3 point, Vec3 normal, Vec3 heading, float strength) {
  if (lane < 0 || lane >= kMaxLanes || maxSegments <= 0) return;
  if (static_cast<int>(lanes_.size()) <= lane) lanes_.resize(static_cast<std::size_t>(lane) + 1);
  LaneEnd& end = lanes_[static_cast<std::size_t>(lane)];
  // A normal too short to normalise counts as straight up. A heading that is zero or runs along
  // the normal has no sideways direction, so the point is dropped and the lane's end stays as it
  // was.
  Vec3 n = normal.length() > 1e-4f ? normal.normalized() : Vec3::up();
  Vec3 side = n.cross(heading);
  if (side.length() < 1e-4f) return;
  side = side.normalized() * (width * 0.5f);
  Vec3 p = point + n * kLift;
  strength = std::clamp(strength, 0.0f, 1.0f);
  // The stored end doesn't move on a skip, so short steps add up: at 0.1 m apiece with minStep
  // 0.25, the third one lays a segment.
  if (end.open && distance(end.point, p) < minStep) return;
  if (end.open) {
    TrackSegment s{end.left, end.right, p - side, p + side, end.strength, strength};
    if (static_cast<int>(ring_.size()) < maxSegments) {
      ring_.push_back(s);
    } else {
      // next_ may stand one past the end: after slot 799 of 800 it is 800, and wraps to 0 here.
      next_ %= ring_.size();
      ring_[next_++] = s;
    }
  }
  // The first point of a strip only gets this far: it opens the lane and lays nothing.
  end = {true, p, p - side, p + side, strength};
}

void TrackMarks::breakLane(int lane) {
  if (lane >= 0 && lane < static_cast<int>(lanes_.size()))
    lanes_[static_cast<std::size_t>(lane)].open = false;
}

void TrackMarks::clear() {
  ring_.clear();
  lanes_.clear();
  next_ = 0;
}

std::vector<TrackSegment> TrackMarks::segments() const {
  if (static_cast<int>(ring_.size()) < maxSegments || next_ == 0) return ring_;
  std::vector<TrackSegment> out(ring_.begin() + static_cast<std::ptrdiff_t>(next_ % ring_.size()),
                                ring_.end());
  out.insert(out.end(), ring_.begin(),
             ring_.begin() + static_cast<std::ptrdiff_t>(next_ % ring_.size()));
  return out;
}

// Listed while enabled, so the renderer finds it each frame without searching the scene.
void TrackMarks::OnEnable() {
  world().keepEnabled(*this, true);
}

void TrackMarks::OnDisable() {
  world().keepEnabled(*this, false);
}

}  // namespace engine
