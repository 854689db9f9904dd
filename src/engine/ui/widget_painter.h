// Turns the widget list into neutral draw items, in drawing order, for whatever renderer is
// attached. Buttons tint their image by state so every renderer shows presses the same way.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/widget_draw.h"
#include "engine/ui/widget_tree.h"

namespace engine {

void paintWidgets(const std::vector<WidgetEntry>& widgets, Vec2 screen,
                  const std::function<void(const WidgetDraw&)>& visit);

}  // namespace engine
