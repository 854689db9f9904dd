/*
 * Registers the image component and names its fields and one operation for scene data and
 * bindings; `fillAmount` is bound to the private UnitInterval rather than a plain float.
 */
#include "engine/ui/image.h"

namespace engine {

RIGWAY_REGISTER_COMPONENT(Image)

void Image::describe(TypeBuilder<Image>& t) {
  t.field("color", &Image::color);
  t.field("texture", &Image::texture);
  t.field("sliceBorder", &Image::sliceBorder);
  t.field("sliceScale", &Image::sliceScale);
  t.field("fillAmount", &Image::fillAmount_);
  t.field("fillMethod", &Image::fillMethod);
  t.field("raycastTarget", &Image::raycastTarget);
  t.op("SetFillAmount", &Image::SetFillAmount);
}

}  // namespace engine
