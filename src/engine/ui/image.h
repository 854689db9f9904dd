// A coloured, optionally textured rectangle. With a fill method it shows only part of itself
// (health bars, countdown rings); with raycastTarget it stops touches reaching what lies below.
// A picture with a slice border is drawn as nine pieces: its corners keep their size and only its
// edges and middle stretch, so one rounded frame serves buttons and panels of any size.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/data/type_builder.h"
#include "engine/ui/unit_interval.h"

namespace engine {

class Image : public Component {
  RIGWAY_COMPONENT(Image)
 public:
  static void describe(TypeBuilder<Image>& t);

  Color color;
  std::string texture;  // asset path; empty draws a flat colour
  // The corners of the picture, in its own pixels, that do not stretch (0: it stretches whole),
  // drawn sliceBorder x sliceScale canvas units wide.
  float sliceBorder = 0;
  float sliceScale = 1;
  std::string fillMethod = "None";  // "None" | "Horizontal"
  bool raycastTarget = true;

  float fillAmount() const { return fillAmount_.value; }
  // Clamped to 0..1.
  void setFillAmount(float amount) { fillAmount_.value = UnitInterval::clamp(amount); }
  void SetFillAmount(float amount) { setFillAmount(amount); }

  bool horizontalFill() const { return fillMethod == "Horizontal"; }

 private:
  UnitInterval fillAmount_;
};

}  // namespace engine
