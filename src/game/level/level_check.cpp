/*
 * Checks a scene's levels without playing them and returns each fault as a line of text; an empty
 * list means that none was found. For each GameManager, check goes through its levels and then its
 * instruction texts. checkLevel tests the start point, then turns the level's route into closely
 * spaced samples and follows them through the checkpoint to the finish, looking for water,
 * obstacles and missing road. The helpers append bare phrases, and checkLevel puts the level's
 * name before them.
 */
#include "game/level/level_check.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/text_wrap.h"
#include "game/level/check_point.h"
#include "game/level/game_manager.h"
#include "game/level/level_shapes.h"
#include "kits/vehicle/route.h"

namespace game {

namespace {

constexpr float kStep = 0.5f;            // m between the samples taken along a route
constexpr float kBodyHeight = 1.0f;      // a truck's body passes this far above the road
constexpr float kStartReach = 3.0f;      // m from the start point to the route's first point
constexpr float kRoadBelowStart = 1.5f;  // the road lies at most this far under a start point
// The deepest the road may lie under a route sample and still count as carrying the truck.
constexpr float kSupportDepth = 2.0f;

// Searches depth first and stops at the first hit, so only one manager per scene root is checked.
const GameManager* managerIn(const engine::GameObject& object) {
  if (auto* m = object.getComponent<GameManager>()) return m;
  for (const auto* child : object.children())
    if (const auto* m = managerIn(*child)) return m;
  return nullptr;
}

template <class T>
T* firstIn(const engine::GameObject& root) {
  return root.getComponentInChildren<T>(true);
}

void findTagged(const engine::GameObject& o, std::vector<const engine::GameObject*>& out) {
  if (o.compareTag("Finish") || o.compareTag("Finish2")) out.push_back(&o);
  for (const auto* child : o.children())
    findTagged(*child, out);
}

// The route as samples every half metre: where each lies and how far along the line it is.
struct Sample {
  engine::Vec3 at;
  float along;
};

std::vector<Sample> samples(const std::vector<engine::Vec3>& points) {
  std::vector<Sample> out;
  float along = 0;
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    engine::Vec3 a = points[i], ab = points[i + 1] - a;
    float len = ab.length();
    int n = std::max(1, static_cast<int>(std::ceil(len / kStep)));
    for (int k = 0; k < n; ++k)
      out.push_back({a + ab * (static_cast<float>(k) / n), along + len * k / n});
    along += len;
  }
  if (!points.empty()) out.push_back({points.back(), along});
  return out;
}

engine::Vec3 raised(engine::Vec3 p, float h) {
  return {p.x, p.y + h, p.z};
}

// Where along the route it first passes through a trigger volume of `owner`.
std::optional<float> crossing(const std::vector<Sample>& route, const LevelShapes& shapes,
                              const engine::GameObject& owner) {
  // The samples run in route order, so the first hit is the earliest, exact to one sample step.
  for (const Sample& s : route)
    if (shapes.triggerAt(raised(s.at, kBodyHeight), owner)) return s.along;
  return std::nullopt;
}

// Returns the first fault only, and an empty string when there is none. Water is tested before the
// road.
std::string startFault(const LevelShapes& shapes, const engine::Transform& start) {
  engine::Vec3 p = start.position();
  if (const auto* w = shapes.waterAt(p))
    return "the start point stands in the water (" + w->object->name() + ")";
  // The truck's corners at the start, low and high, must be out of the water too.
  for (float along : {-3.0f, 3.0f})
    for (float side : {-1.2f, 1.2f})
      for (float up : {0.5f, 1.5f}) {
        // The offsets are turned with the start point, so the box of 2.4 by 6 m faces the way the
        // truck will.
        engine::Vec3 corner = p + start.rotation() * engine::Vec3{side, up, along};
        if (const auto* w = shapes.waterAt(corner))
          return "the truck at the start point stands in the water (" + w->object->name() + ")";
      }
  if (!shapes.standsOn(p, kRoadBelowStart)) return "the start point is not on the road";
  return {};
}

// Where the route first passes through the finish, if it does, with the faults on the way.
std::optional<float> finishAlong(const engine::GameObject& level, const LevelShapes& shapes,
                                 const std::vector<Sample>& line,
                                 std::vector<std::string>& faults) {
  const checkPoint* cp = firstIn<checkPoint>(level);
  std::optional<float> atCheckpoint;
  if (!cp)
    faults.push_back("has no checkpoint");
  else if (!(atCheckpoint = crossing(line, shapes, cp->gameObject())))
    faults.push_back("the route does not pass through the checkpoint");
  std::vector<const engine::GameObject*> finishes;
  findTagged(level, finishes);
  std::optional<float> atFinish;
  for (const auto* f : finishes)
    if (auto s = crossing(line, shapes, *f); s && (!atFinish || *s < *atFinish)) atFinish = s;
  if (finishes.empty())
    faults.push_back("has no finish (a trigger tagged \"Finish\" or \"Finish2\")");
  else if (!atFinish)
    faults.push_back("the route does not reach the finish");
  else if (atCheckpoint && *atCheckpoint > *atFinish)
    faults.push_back("the route reaches the finish before the checkpoint");
  // Returned even when the checkpoint has a fault, so the way to the finish is still checked;
  // without a finish there is nothing to follow.
  return atFinish;
}

// Up to the finish, the truck's body must pass clear of everything solid and of the water, and
// the road must carry it, bar a jump.
std::string reachFault(const LevelShapes& shapes, const std::vector<Sample>& line, float finish) {
  const std::string blocked = "the finish cannot be reached along the route: ";
  // Distance along the route where the road was lost, or -1 while it carries the truck; real
  // distances start at 0, so the two cannot be confused.
  float unsupportedSince = -1;
  for (const Sample& s : line) {
    // What lies beyond the finish does not matter to the attempt.
    if (s.along > finish) break;
    if (const auto* solid = shapes.solidAt(raised(s.at, kBodyHeight)))
      return blocked + solid->object->name() + " stands across it at " + LevelShapes::where(s.at);
    if (const auto* w = shapes.waterAt(raised(s.at, 0.05f)))
      return blocked + "it runs through the water at " + LevelShapes::where(s.at) + " (" +
             w->object->name() + ")";
    // Any supported sample ends the gap, so several short jumps pass where one gap longer than
    // kLongestJump fails. The samples are lifted 5 cm to lie just above the road surface.
    if (shapes.standsOn(raised(s.at, 0.05f), kSupportDepth))
      unsupportedSince = -1;
    else if (unsupportedSince < 0)
      unsupportedSince = s.along;
    else if (s.along - unsupportedSince > LevelCheck::kLongestJump)
      return blocked + "no road under it at " + LevelShapes::where(s.at);
  }
  return {};
}

// Needs at least one point, since it reads the first; checkLevel calls it only for a route with
// two or more.
void routeFaults(const engine::GameObject& level, const LevelShapes& shapes,
                 const engine::GameObject* start, const std::vector<engine::Vec3>& points,
                 std::vector<std::string>& faults) {
  if (start) {
    engine::Vec3 d = points.front() - start->transform().position();
    // Distance on the ground and height are judged apart: 2 m off on both x and z is 2.83 m and
    // passes, 3 m and 1 m is 3.16 m and fails.
    if (std::hypot(d.x, d.z) > kStartReach || std::fabs(d.y) > kRoadBelowStart)
      faults.push_back("the route does not begin at the start point");
  }
  for (const engine::Vec3& p : points)
    if (const auto* w = shapes.waterAt(p)) {
      faults.push_back("a route point lies under water at " + LevelShapes::where(p) + " (" +
                       w->object->name() + ")");
      // One drowned point is enough, so a route deep in water does not flood the list.
      break;
    }
  std::vector<Sample> line = samples(points);
  if (auto finish = finishAlong(level, shapes, line, faults))
    if (std::string f = reachFault(shapes, line, *finish); !f.empty()) faults.push_back(f);
}

}  // namespace

std::vector<std::string> LevelCheck::check(const engine::Scene& scene) const {
  std::vector<std::string> faults;
  for (const auto* root : scene.roots()) {
    const GameManager* manager = managerIn(*root);
    if (!manager) continue;
    for (std::size_t i = 0; i < manager->levels.size(); ++i)
      for (auto& f : checkLevel(*manager, i))
        faults.push_back(std::move(f));
    for (auto& f : checkInstructions(*manager))
      faults.push_back(std::move(f));
  }
  return faults;
}

std::vector<std::string> LevelCheck::checkLevel(const GameManager& manager,
                                                std::size_t index) const {
  // `index` must lie inside `levels`; check guarantees it by looping over that list.
  std::vector<std::string> faults;
  const engine::GameObject* level = manager.levels[index].get();
  if (!level) {
    faults.push_back(fmt::format("level {}: the level manager's entry is empty", index + 1));
    return faults;
  }
  // Built once per level and shared by the start and route tests.
  LevelShapes shapes(*level);
  const engine::GameObject* start =
      index < manager.startlevelpostion.size() ? manager.startlevelpostion[index].get() : nullptr;
  // A missing start point does not end the check: the route is still tested, without the
  // comparison of their positions.
  if (!start)
    faults.push_back("has no start point");
  else if (std::string f = startFault(shapes, start->transform()); !f.empty())
    faults.push_back(f);
  if (const kits::Route* route = firstIn<kits::Route>(*level); route && route->points.size() >= 2)
    routeFaults(*level, shapes, start, route->worldPoints(), faults);
  else
    faults.push_back("has no route (a Route with two points or more)");
  // Turns "has no start point" into "<level name>: has no start point". The empty-entry fault
  // above returns earlier, as it has no object to take a name from.
  for (auto& f : faults)
    f.insert(0, level->name() + ": ");
  return faults;
}

// The typewriter shows each text whole in its label at the end; it must fit the label's
// rectangle at the label's font size, as the game's font draws it.
std::vector<std::string> LevelCheck::checkInstructions(const GameManager& manager) const {
  std::vector<std::string> faults;
  const engine::Text* label = manager.instructionText.get();
  // Without a label, texts or a rectangle there is nothing to measure against, and no fault is
  // reported.
  if (!label || manager.levelInstructions.empty()) return faults;
  const auto* rect = label->gameObject().getComponent<engine::RectTransform>();
  if (!rect) return faults;
  engine::UiRect box = rect->canvasRect();
  float size = label->fontSize;
  auto width = [&](std::string_view run) { return metrics_.width(run, size); };
  for (std::size_t i = 0; i < manager.levelInstructions.size(); ++i) {
    const std::string& text = manager.levelInstructions[i];
    auto lines = engine::wrapText(text, box.width(), width);
    float height = static_cast<float>(lines.size()) * metrics_.lineHeight(size);
    float widest = 0;
    for (const auto& line : lines)
      widest = std::max(widest, width(line));
    // Half a unit of slack: in a box 100 high, lines adding up to 100.2 pass and 100.8 fail. The
    // width is tested as well, in case a wrapped line is still too wide.
    if (height > box.height() + 0.5f || widest > box.width() + 0.5f) {
      // There may be more texts than levels, or an empty entry, so the number stands in for the
      // name.
      std::string level = i < manager.levels.size() && manager.levels[i]
                              ? manager.levels[i]->name()
                              : fmt::format("level {}", i + 1);
      faults.push_back(
          fmt::format("{}: the instruction does not fit its panel ({} lines, {:.0f} x {:.0f} of a "
                      "{:.0f} x {:.0f} text box)",
                      level, lines.size(), widest, height, box.width(), box.height()));
    }
  }
  return faults;
}

}  // namespace game
