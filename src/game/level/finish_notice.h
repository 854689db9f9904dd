// Who hears, besides the level, that a truck has crossed the finish line: the parts of the game
// above the level (the replays note the attempt's finish time). A world service: the listener
// puts it in the world and fills it, the level calls it, and the level needs none of the
// listener's files.
#pragma once

#include <functional>

namespace engine {
class World;
}  // namespace engine

namespace game {

class FinishNotice {
 public:
  std::function<void(engine::World&)> onFinish;
  // Who filled it, so that only they empty it (a listener replaced by a newer one).
  const void* owner = nullptr;

  void tell(engine::World& world) const {
    if (onFinish) onFinish(world);
  }
};

}  // namespace game
