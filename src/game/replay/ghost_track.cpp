/*
 * Thins a run's poses to one per interval, reads a pose back for any moment by blending the two
 * around it, and moves the track to and from a text file. The poses stay in time order, which the
 * search in at() relies on, so load() refuses a file whose times run backwards. A file holds a
 * marker line, a line with truck, time and level print, then one line per pose.
 */
#include "game/replay/ghost_track.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <system_error>

namespace game {
namespace {

constexpr const char* kMagic = "rigway-ghost 1";

// Blends the four components in a straight line and scales the result back to unit length, so the
// turn is not at a perfectly even rate.
engine::Quat slerp(engine::Quat a, engine::Quat b, float k) {
  float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  // The short way round.
  if (dot < 0) {
    // A quaternion and its negative are the same rotation, so flipping b changes only the path
    // taken.
    b = {-b.x, -b.y, -b.z, -b.w};
    dot = -dot;
  }
  engine::Quat q{a.x + (b.x - a.x) * k, a.y + (b.y - a.y) * k, a.z + (b.z - a.z) * k,
                 a.w + (b.w - a.w) * k};
  float n = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
  return n > 0 ? engine::Quat{q.x / n, q.y / n, q.z / n, q.w / n} : a;
}

}  // namespace

void GhostTrack::add(double t, engine::Vec3 position, engine::Quat rotation) {
  if (poses_.size() >= kMaxPoses) return;
  // The slack absorbs rounding: after a pose at 0.2, 0.2 + 0.1 comes out just above 0.3, and a
  // pose at 0.3 would be refused without it.
  if (!poses_.empty() && t + 1e-9 < poses_.back().t + kInterval) return;
  poses_.push_back({t, position, rotation});
}

GhostPose GhostTrack::at(double t) const {
  if (poses_.empty()) return {};
  if (t <= poses_.front().t) return poses_.front();
  if (t >= poses_.back().t) return poses_.back();
  // The returns above leave t strictly inside the track, so next is neither the first pose nor the
  // end, and next - 1 exists. With poses at 0.1 and 0.2, t = 0.15 gives k = 0.5.
  auto next = std::upper_bound(poses_.begin(), poses_.end(), t,
                               [](double v, const GhostPose& p) { return v < p.t; });
  const GhostPose& b = *next;
  const GhostPose& a = *(next - 1);
  float k = static_cast<float>((t - a.t) / std::max(1e-9, b.t - a.t));
  return {t, a.position + (b.position - a.position) * k, slerp(a.rotation, b.rotation, k)};
}

bool GhostTrack::save(const std::filesystem::path& file, std::string& error) const {
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  // Written beside and moved over, so a crash mid-write never leaves half a ghost.
  auto part = file;
  part += ".part";
  {
    std::ofstream out(part, std::ios::trunc);
    if (!out) {
      error = "cannot write " + part.string();
      return false;
    }
    out << kMagic << "\n"
        << car << ' ' << fmt::format("{}", finishTime) << ' ' << levelPrint << "\n";
    for (const GhostPose& p : poses_)
      out << fmt::format("{} {} {} {} {} {} {} {}\n", p.t, p.position.x, p.position.y, p.position.z,
                         p.rotation.x, p.rotation.y, p.rotation.z, p.rotation.w);
    // Flushed and checked before the rename, so a failed write leaves the previous ghost in place.
    if (!out.flush()) {
      error = "cannot write " + part.string();
      return false;
    }
  }
  std::filesystem::rename(part, file, ec);
  if (ec) error = "cannot replace " + file.string() + ": " + ec.message();
  return !ec;
}

bool GhostTrack::load(const std::filesystem::path& file, std::string& error) {
  std::ifstream in(file);
  if (!in) {
    error = "no ghost at " + file.string();
    return false;
  }
  std::string line;
  if (!std::getline(in, line) || line != kMagic) {
    error = file.string() + " is not a ghost of this game";
    return false;
  }
  // Filled apart from this track, which a bad file therefore leaves untouched.
  GhostTrack read;
  if (!std::getline(in, line) ||
      !(std::istringstream(line) >> read.car >> read.finishTime >> read.levelPrint)) {
    error = file.string() + ": the second line is not the ghost's truck, time and level";
    return false;
  }
  for (int n = 3; std::getline(in, line); ++n) {
    if (line.empty()) continue;
    GhostPose p;
    std::istringstream words(line);
    if (!(words >> p.t >> p.position.x >> p.position.y >> p.position.z >> p.rotation.x >>
          p.rotation.y >> p.rotation.z >> p.rotation.w) ||
        (!read.poses_.empty() && p.t < read.poses_.back().t)) {
      error = fmt::format("{}:{}: not a pose in time order", file.string(), n);
      return false;
    }
    if (read.poses_.size() < kMaxPoses) read.poses_.push_back(p);
  }
  if (read.poses_.empty()) {
    error = file.string() + " holds no poses";
    return false;
  }
  *this = std::move(read);
  return true;
}

}  // namespace game
