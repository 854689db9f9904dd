// Shows and hides objects when the button on the same object is clicked, before the button's own
// operation runs: a page title switched with the page it names, a small panel opened or closed
// by a button whose operation only switches the ads. Scene data, like the button's binding; a
// button may carry this alone, with no operation of its own.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/live.h"
#include "engine/data/type_builder.h"

namespace engine {

class ShowHideOnClick : public Component {
  RIGWAY_COMPONENT(ShowHideOnClick)
 public:
  static void describe(TypeBuilder<ShowHideOnClick>& t);

  std::vector<Live<GameObject>> show;
  std::vector<Live<GameObject>> hide;

  void Awake() override;
  // Hides first, then shows, so an object on both lists ends up shown.
  void apply();

 private:
  bool hooked_ = false;
};

}  // namespace engine
