// The unit shapes the renderer can draw. Each fits the cube from -0.5 to 0.5 on every axis, so an
// object's scale is its size; the plane is the 1x1 square at y = 0 facing up, and the wedge is a
// ramp that climbs from the bottom of its -Z end to the top of its +Z end.
#pragma once

#include <optional>
#include <string_view>

namespace engine {

enum class Shape { Box, Cylinder, Sphere, Plane, Wedge };

std::optional<Shape> shapeFromName(std::string_view name);
const char* shapeName(Shape shape);

}  // namespace engine
