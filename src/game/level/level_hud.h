// What the level manager tells the HUD of its level. The HUD sits above the level and reads it
// freely; the level reaches the HUD only through this, so it needs none of the HUD's files.
// UIController implements it and publishes itself in `Current` when it takes its Instance slot.
#pragma once

#include "engine/core/component.h"
#include "engine/core/live.h"

namespace game {

class LevelHud {
 public:
  // The level's instruction has been typed out: the level clock may start.
  virtual void instructionShown() = 0;
  // The truck has reached the finish: the HUD takes the time off its clock for the record.
  virtual void levelFinished() = 0;

  static engine::Live<engine::Component> Current;
  // The live HUD of the loaded level, or null.
  static LevelHud* current() { return dynamic_cast<LevelHud*>(Current.get()); }

 protected:
  ~LevelHud() = default;
};

}  // namespace game
