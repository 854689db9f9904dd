// The progress page of the menu: how many levels of each mode the player has completed, as a
// count and a bar, read from the saved unlock progress each time the page opens.
#pragma once

#include "engine/core/component.h"
#include "engine/data/type_builder.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class ProgressBoard : public engine::Component {
  RIGWAY_COMPONENT(ProgressBoard)
 public:
  static void describe(engine::TypeBuilder<ProgressBoard>& t);

  engine::Live<engine::Text> mode1Text;
  engine::Live<engine::Text> mode2Text;
  engine::Live<engine::Image> mode1Bar;
  engine::Live<engine::Image> mode2Bar;
  int mode1Levels = 15;
  int mode2Levels = 10;

  void OnEnable() override;

  // Levels below the highest unlocked one are done; a value past the last level (a granted skip
  // can push it there) counts every level, a negative one none.
  static int completed(int unlocked, int levels);
};

}  // namespace game
