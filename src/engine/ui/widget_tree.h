// The widgets that are on screen now, in drawing order (bottom first): active canvases by
// sortOrder, and within a canvas its objects in scene order, parents before children. Hit-testing
// walks the same list from the top down, so what is drawn on top is what a finger touches.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/ui/ui_rect.h"

namespace engine {

class Canvas;
class Component;
class GameObject;
class ScrollView;
class World;

struct WidgetEntry {
  GameObject* object = nullptr;
  const Canvas* canvas = nullptr;
  UiRect rect;  // canvas units
  bool clipped = false;
  UiRect clip;                   // canvas units: the viewport of the scroll views above
  ScrollView* scroll = nullptr;  // the nearest scroll view at or above this widget
};

enum class HitKind { None, Button, Slider, ScrollView, Blocker };

struct WidgetHit {
  HitKind kind = HitKind::None;
  Component* widget = nullptr;
  const WidgetEntry* entry = nullptr;
};

std::vector<WidgetEntry> collectWidgets(World& world);

// What a touch at `screenPos` lands on: the topmost button, slider or scroll view that takes it,
// or a raycast-blocking image (a Blocker) that swallows it.
WidgetHit hitTest(const std::vector<WidgetEntry>& widgets, Vec2 screenPos, Vec2 screen);

}  // namespace engine
