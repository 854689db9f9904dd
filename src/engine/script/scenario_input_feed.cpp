#include "engine/script/scenario_input_feed.h"

#include "engine/input/input.h"

namespace engine {

void ScenarioInputFeed::press(Key key) {
  now_.push_back({Kind::KeyDown, key, 0, {}});
  next_.push_back({Kind::KeyUp, key, 0, {}});
}

void ScenarioInputFeed::down(Key key) {
  now_.push_back({Kind::KeyDown, key, 0, {}});
}
void ScenarioInputFeed::up(Key key) {
  now_.push_back({Kind::KeyUp, key, 0, {}});
}

void ScenarioInputFeed::touchDown(int finger, Vec2 position) {
  now_.push_back({Kind::TouchDown, Key::Unknown, finger, position});
}
void ScenarioInputFeed::touchMove(int finger, Vec2 position) {
  now_.push_back({Kind::TouchMove, Key::Unknown, finger, position});
}
void ScenarioInputFeed::touchUp(int finger, Vec2 position) {
  now_.push_back({Kind::TouchUp, Key::Unknown, finger, position});
}

void ScenarioInputFeed::feed(Input& input) {
  for (const Event& e : now_) {
    switch (e.kind) {
      case Kind::KeyDown:
        input.pressKey(e.key);
        break;
      case Kind::KeyUp:
        input.releaseKey(e.key);
        break;
      case Kind::TouchDown:
        input.touchDown(e.finger, e.position);
        break;
      case Kind::TouchMove:
        input.touchMove(e.finger, e.position);
        break;
      case Kind::TouchUp:
        input.touchUp(e.finger, e.position);
        break;
    }
  }
  now_ = std::move(next_);
  next_.clear();
}

}  // namespace engine
