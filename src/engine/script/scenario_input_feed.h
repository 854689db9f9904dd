// The keys, touches and controller input a scenario gives the game, held back until the frame they
// belong to: `key press` and `pad press` go down in the coming frame and up in the one after, a
// drag's touch events go out one frame at a time.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/input/input_event.h"
#include "engine/input/key.h"
#include "engine/input/pad.h"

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
  void padPress(PadButton button);
  void padDown(PadButton button);
  void padUp(PadButton button);
  void padAxis(PadAxis axis, float value);

  // Gives the coming frame its events; what was meant for the frame after moves up.
  void feed(Input& input);
  bool pending() const { return !now_.empty() || !next_.empty(); }

 private:
  std::vector<InputEvent> now_;
  std::vector<InputEvent> next_;
};

}  // namespace engine
