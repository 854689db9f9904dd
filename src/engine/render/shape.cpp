/*
 * Converts shapes to and from their names by scanning one table, so both directions agree.
 */
#include "engine/render/shape.h"

#include <array>
#include <utility>

namespace engine {

namespace {
// A new Shape needs a row here and a larger array size, or shapeName gives "?" for it.
constexpr std::array<std::pair<Shape, const char*>, 5> kNames{{{Shape::Box, "box"},
                                                               {Shape::Cylinder, "cylinder"},
                                                               {Shape::Sphere, "sphere"},
                                                               {Shape::Plane, "plane"},
                                                               {Shape::Wedge, "wedge"}}};
}

// The match is exact: "box" gives Shape::Box, while "Box" gives nullopt.
std::optional<Shape> shapeFromName(std::string_view name) {
  for (const auto& [shape, n] : kNames)
    if (name == n) return shape;
  return std::nullopt;
}

const char* shapeName(Shape shape) {
  for (const auto& [s, n] : kNames)
    if (s == shape) return n;
  return "?";
}

}  // namespace engine
