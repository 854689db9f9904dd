/*
 * Keeps a single notice with the time span it is up for, and paints it as a panel followed by its
 * text. The caller supplies the time, so post and paint must be given the same clock.
 */
#include "engine/ui/notice_board.h"

#include <algorithm>
#include <climits>

namespace engine {

void NoticeBoard::post(std::string text, double now) {
  text_ = std::move(text);
  from_ = now;
  until_ = now + kShowSeconds;
}

// The end is exclusive: posted at 10, a notice shows at 13.9 and is gone at 14.
const std::string* NoticeBoard::showing(double now) const {
  return now >= from_ && now < until_ ? &text_ : nullptr;
}

void NoticeBoard::paint(Vec2 screen, double now,
                        const std::function<void(const WidgetDraw&)>& visit) const {
  if (!showing(now)) return;
  float scale = std::max(screen.y, 1.0f) / 720.0f;
  float height = kFontSize * scale * 2.2f;
  float width = std::min(screen.x * 0.9f, 900 * scale);
  // The gap below the panel equals its height: on a 720-pixel screen it is 52.8 high and ends 52.8
  // above the bottom.
  Vec2 centre{screen.x * 0.5f, screen.y - height * 1.5f};
  WidgetDraw panel;
  panel.kind = WidgetKind::Image;
  panel.screenRect = {{centre.x - width * 0.5f, centre.y - height * 0.5f},
                      {centre.x + width * 0.5f, centre.y + height * 0.5f}};
  panel.color = {0.08f, 0.08f, 0.1f, 0.85f};
  panel.sortOrder = INT_MAX;
  visit(panel);
  WidgetDraw text = panel;
  text.kind = WidgetKind::Text;
  text.color = {1, 1, 1, 1};
  text.text = text_;
  text.fontSize = kFontSize * scale;
  text.alignment = "Center";
  text.wrap = true;
  visit(text);
}

}  // namespace engine
