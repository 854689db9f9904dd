// Scenario commands for what a window does to the game from outside it:
//   app background | app foreground     the window loses the player's attention (the focus goes
//                                       elsewhere, or it is minimised) / gets it back; the same
//                                       notification the windowed game's focus events give
//   touch down X Y [FINGER]             a finger (default 0, the mouse) goes down at X Y and
//                                       stays down, from the next frame on (screen pixels)
//   touch up [FINGER]                   ... and comes up where it is
#include <charconv>
#include <string>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/script/scenario_extensions.h"
#include "engine/script/scenario_input_feed.h"

namespace engine {
namespace {

bool parseNumber(const std::string& text, double& out) {
  auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && p == text.data() + text.size();
}

bool parseFinger(const ScenarioWords& w, std::size_t at, int& finger) {
  finger = 0;
  if (w.size() <= at) return true;
  auto [p, ec] = std::from_chars(w[at].data(), w[at].data() + w[at].size(), finger);
  return ec == std::errc() && p == w[at].data() + w[at].size() && finger >= 0;
}

std::string checkApp(const ScenarioWords& w) {
  return w.size() == 2 && (w[1] == "background" || w[1] == "foreground")
             ? ""
             : "expected app background|foreground";
}

std::string runApp(ScenarioContext& s, const ScenarioCommand& c) {
  auto* input = s.world().service<Input>();
  if (!input) return "the game has no input";
  input->setFocused(c.at(1) == "foreground");
  return {};
}

std::string checkTouch(const ScenarioWords& w) {
  double x = 0, y = 0;
  int finger = 0;
  if (w.size() >= 4 && w[1] == "down" && w.size() <= 5 && parseNumber(w[2], x) &&
      parseNumber(w[3], y) && parseFinger(w, 4, finger))
    return {};
  if (w.size() >= 2 && w[1] == "up" && w.size() <= 3 && parseFinger(w, 2, finger)) return {};
  return "expected touch down X Y [FINGER] or touch up [FINGER]";
}

std::string runTouch(ScenarioContext& s, const ScenarioCommand& c) {
  auto* input = s.world().service<Input>();
  if (!input) return "the game has no input";
  int finger = 0;
  if (c.at(1) == "down") {
    double x = 0, y = 0;
    parseNumber(c.at(2), x);
    parseNumber(c.at(3), y);
    parseFinger(c.words, 4, finger);
    s.feed().touchDown(finger, {static_cast<float>(x), static_cast<float>(y)});
    return {};
  }
  parseFinger(c.words, 2, finger);
  const Touch* t = input->findTouch(finger);
  s.feed().touchUp(finger, t ? t->position : Vec2{});
  return {};
}

}  // namespace
}  // namespace engine

RIGWAY_SCENARIO_COMMAND("app", engine::checkApp, engine::runApp)
RIGWAY_SCENARIO_COMMAND("touch", engine::checkTouch, engine::runTouch)
