// The root of a widget tree. Widgets are laid out in canvas units: origin at the canvas centre,
// x right, y up, on a landscape reference size (1920 x 1080 unless a scene says otherwise). The
// canvas is scaled to fit the screen whole, keeping its proportions, so a wider or taller screen
// gets bars rather than a stretched HUD.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/data/type_builder.h"
#include "engine/ui/ui_rect.h"

namespace engine {

class Canvas : public Component {
  RIGWAY_COMPONENT(Canvas)
 public:
  static void describe(TypeBuilder<Canvas>& t);

  float referenceWidth = 1920;
  float referenceHeight = 1080;
  int sortOrder = 0;  // a higher order draws on top and is hit first

  // The whole canvas in canvas units.
  UiRect rect() const;
  // Pixels per canvas unit on a screen of that size.
  float scaleFor(Vec2 screen) const;
  // Screen pixels (origin top-left, y down) to canvas units, and back.
  Vec2 screenToCanvas(Vec2 px, Vec2 screen) const;
  Vec2 canvasToScreen(Vec2 point, Vec2 screen) const;
  // A canvas rectangle as a screen rectangle (min top-left, max bottom-right).
  UiRect canvasToScreen(const UiRect& r, Vec2 screen) const;

  // Kept in the world's list of enabled ones, which the frame reads instead of searching; a
  // class built on this one must call these from its own.
  void OnEnable() override;
  void OnDisable() override;
  // The rectangle of a canvas of the default reference size, for widgets outside any canvas.
  static UiRect defaultRect();

 private:
  Vec2 reference() const;
};

}  // namespace engine
