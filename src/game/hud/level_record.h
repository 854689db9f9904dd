// The time a level took and the best time it has ever been finished in, for the completion
// panel. The level clock's reading is taken at the finish, the level's best time is saved on its
// first finish and replaced only by a faster one (keys::bestTimeKey), and the panel's captions
// are filled in before the panel comes up.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/live.h"
#include "engine/data/type_builder.h"

namespace engine {
class Text;
}

namespace game {

class LevelRecord : public engine::Component {
  RIGWAY_COMPONENT(LevelRecord)
 public:
  static void describe(engine::TypeBuilder<LevelRecord>& t);

  engine::Live<engine::Text> timeText;  // "TIME 0:42.6"
  engine::Live<engine::Text> bestText;  // "BEST 0:40.1"
  // Shown when this finish set the best time (the first finish does).
  engine::Live<engine::GameObject> newBest;

  static engine::Live<LevelRecord> Instance;

  // Takes one finish of the loaded level, `seconds` off the level clock; later calls in the same
  // level run are ignored (a finish is only crossed once).
  void record(float seconds);
  bool recorded() const { return recorded_; }

  // "0:42.6": minutes, then seconds to a tenth.
  static std::string format(float seconds);

  void Start() override;

 private:
  bool recorded_ = false;
};

}  // namespace game
