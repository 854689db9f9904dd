// The replay buttons of a level's end panels: WatchReplay plays the attempt that just ended
// again, SaveReplay writes it into the data folder's replays/ as a scenario file. The status
// line says where it went, or why a replay cannot be shown.
#pragma once

#include "engine/core/component.h"
#include "engine/core/live.h"
#include "engine/data/type_builder.h"

namespace engine {
class Text;
}

namespace game {

class ReplayPanel : public engine::Component {
  RIGWAY_COMPONENT(ReplayPanel)
 public:
  static void describe(engine::TypeBuilder<ReplayPanel>& t);

  engine::Live<engine::Text> status;

  void WatchReplay();
  void SaveReplay();

  void OnEnable() override;

 private:
  void say(const std::string& line);
};

}  // namespace game
