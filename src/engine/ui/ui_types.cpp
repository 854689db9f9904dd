/*
 * Hands each of the eight widget component classes to the registry passed in; a new widget class
 * needs its own add line here for this function to cover it.
 */
#include "engine/ui/ui_types.h"

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/key_shortcut.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace engine {

void registerUiTypes(TypeRegistry& registry) {
  registry.add<Canvas>();
  registry.add<RectTransform>();
  registry.add<Image>();
  registry.add<Text>();
  registry.add<Button>();
  registry.add<Slider>();
  registry.add<ScrollView>();
  registry.add<KeyShortcut>();
}

}  // namespace engine
