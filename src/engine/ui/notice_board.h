// A short line for the player from the engine itself, drawn above every canvas for a few seconds
// of real time: what became of something the player asked for outside the game, such as a page
// that no program on the machine could open. The game's own panels say everything else.
#pragma once

#include <functional>
#include <string>

#include "engine/core/math.h"
#include "engine/ui/widget_draw.h"

namespace engine {

class NoticeBoard {
 public:
  static constexpr double kShowSeconds = 4;
  // Canvas units of the 1280 x 720 reference screen; scaled with the window's height.
  static constexpr float kFontSize = 24;

  // Shows TEXT from `now` (unscaled seconds) on, in place of any notice already up: a paused game
  // still shows it, and it goes after kShowSeconds however the game's clock runs.
  void post(std::string text, double now);
  // The notice up at `now`, or null.
  const std::string* showing(double now) const;
  // Its panel and its text near the foot of the screen, above everything else.
  void paint(Vec2 screen, double now, const std::function<void(const WidgetDraw&)>& visit) const;

 private:
  std::string text_;
  double from_ = 0;
  double until_ = -1;
};

}  // namespace engine
