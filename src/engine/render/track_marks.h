// Marks left on the ground: skid marks behind sliding tyres. Each lane (one per wheel) is a strip
// laid point by point; breaking a lane ends its strip, so a wheel that grips again leaves a gap.
// The strips are kept in a fixed ring, the oldest giving way to the newest, so a long drift costs
// no more than a short one. The renderer draws them just above the ground they were laid on.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/data/type_builder.h"

namespace engine {

struct TrackSegment {
  // Corners: the previous point's left and right, then this point's.
  Vec3 fromLeft, fromRight, toLeft, toRight;
  float fromStrength = 1, toStrength = 1;  // 0..1, times the colour's alpha
};

class TrackMarks : public Component {
  RIGWAY_COMPONENT(TrackMarks)
 public:
  static void describe(TypeBuilder<TrackMarks>& t);

  Color color{0.04f, 0.04f, 0.04f, 0.55f};
  float width = 0.4f;
  int maxSegments = 800;
  // A new point closer than this to the lane's last one is skipped.
  float minStep = 0.25f;

  // `point` on the ground, `normal` the ground's, `heading` the way the mark runs.
  void addPoint(int lane, Vec3 point, Vec3 normal, Vec3 heading, float strength);
  void breakLane(int lane);
  void clear();

  // Oldest first once the ring has wrapped.
  std::vector<TrackSegment> segments() const;
  std::size_t segmentCount() const { return ring_.size(); }

  void OnEnable() override;
  void OnDisable() override;

 private:
  struct LaneEnd {
    bool open = false;
    Vec3 point, left, right;
    float strength = 0;
  };

  std::vector<TrackSegment> ring_;
  std::size_t next_ = 0;  // where the next segment goes once the ring is full
  std::vector<LaneEnd> lanes_;
};

}  // namespace engine
