/*
 * Registers the text component and names its fields and SetText operation; the `text` field is
 * bound directly to the private string.
 */
#include "engine/ui/text.h"

namespace engine {

RIGWAY_REGISTER_COMPONENT(Text)

void Text::describe(TypeBuilder<Text>& t) {
  t.field("text", &Text::text_);
  t.field("fontSize", &Text::fontSize);
  t.field("color", &Text::color);
  t.field("alignment", &Text::alignment);
  t.field("wrap", &Text::wrap);
  t.field("shadowColor", &Text::shadowColor);
  t.op("SetText", &Text::SetText);
}

}  // namespace engine
