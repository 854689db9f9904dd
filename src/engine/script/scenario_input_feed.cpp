/*
 * Queues scripted input in two lists, one for the coming frame and one for the frame after. feed()
 * must run once per frame, because each call delivers the first list in queued order and moves the
 * second up.
 */
#include "engine/script/scenario_input_feed.h"

#include "engine/input/input.h"

namespace engine {

using Kind = InputEvent::Kind;

void ScenarioInputFeed::press(Key key) {
  // Press and release go to different frames so that the game sees the key held for one frame.
  now_.push_back(InputEvent::keyEvent(key, true));
  next_.push_back(InputEvent::keyEvent(key, false));
}

void ScenarioInputFeed::down(Key key) {
  now_.push_back(InputEvent::keyEvent(key, true));
}
void ScenarioInputFeed::up(Key key) {
  now_.push_back(InputEvent::keyEvent(key, false));
}

void ScenarioInputFeed::touchDown(int finger, Vec2 position) {
  now_.push_back(InputEvent::touchEvent(Kind::TouchDown, finger, position));
}
void ScenarioInputFeed::touchMove(int finger, Vec2 position) {
  now_.push_back(InputEvent::touchEvent(Kind::TouchMove, finger, position));
}
void ScenarioInputFeed::touchUp(int finger, Vec2 position) {
  now_.push_back(InputEvent::touchEvent(Kind::TouchUp, finger, position));
}

void ScenarioInputFeed::padPress(PadButton button) {
  now_.push_back(InputEvent::padEvent(button, true));
  next_.push_back(InputEvent::padEvent(button, false));
}
void ScenarioInputFeed::padDown(PadButton button) {
  now_.push_back(InputEvent::padEvent(button, true));
}
void ScenarioInputFeed::padUp(PadButton button) {
  now_.push_back(InputEvent::padEvent(button, false));
}
void ScenarioInputFeed::padAxis(PadAxis axis, float value) {
  now_.push_back(InputEvent::axisEvent(axis, value));
}

void ScenarioInputFeed::feed(Input& input) {
  for (const InputEvent& e : now_)
    input.receive(e);
  // Releases move up ahead of anything queued later, so pressing the same key again gives up, then
  // down. The clear() is needed because a moved-from vector has no guaranteed contents.
  now_ = std::move(next_);
  next_.clear();
}

}  // namespace engine
