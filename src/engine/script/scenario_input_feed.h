// The keys and touches a scenario gives the game, held back until the frame they belong to:
// `key press` goes down in the coming frame and up in the one after, a drag's touch events go out
// one frame at a time.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/input/key.h"

namespace engine {

class Input;

class ScenarioInputFeed {
 public:
  void press(Key key);
  void down(Key key);
  void up(Key key);
  void touchDown(int finger, Vec2 position);
  void touchMove(int finger, Vec2 position);
  void touchUp(int finger, Vec2 position);

  // Gives the coming frame its events; what was meant for the frame after moves up.
  void feed(Input& input);
  bool pending() const { return !now_.empty() || !next_.empty(); }

 private:
  enum class Kind { KeyDown, KeyUp, TouchDown, TouchMove, TouchUp };
  struct Event {
    Kind kind;
    Key key = Key::Unknown;
    int finger = 0;
    Vec2 position;
  };

  std::vector<Event> now_;
  std::vector<Event> next_;
};

}  // namespace engine
