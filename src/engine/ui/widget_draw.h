// What a renderer needs to draw one widget, with no knowledge of the widget classes. Rectangles
// are in screen pixels, min top-left and max bottom-right.
#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/ui/ui_rect.h"

namespace engine {

class GameObject;

enum class WidgetKind { Image, Text, Button, SliderTrack, SliderFill, SliderHandle };

struct WidgetDraw {
  WidgetKind kind = WidgetKind::Image;
  const GameObject* object = nullptr;
  UiRect screenRect;
  bool clipped = false;
  UiRect clipRect;
  Color color;
  float fillAmount = 1;
  bool horizontalFill = false;  // show only the left fillAmount of the rectangle
  std::string texture;          // asset path of the picture; empty for a flat colour
  // A nine-slice picture: the corner size in the picture's pixels and on screen (0: stretched).
  float sliceTexels = 0;
  float slicePixels = 0;
  // Turned about the rectangle's centre, degrees counter-clockwise (the widget's own z turn).
  float rotation = 0;
  Color shadowColor{0, 0, 0, 0};  // text only
  std::string text;
  float fontSize = 0;  // pixels
  std::string alignment = "Left";
  bool wrap = false;  // break lines between words to stay inside screenRect's width
  bool hovered = false;
  bool pressed = false;
  bool focused = false;  // a game controller's focus is here
  bool interactable = true;
  int sortOrder = 0;
};

}  // namespace engine
