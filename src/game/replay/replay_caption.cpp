#include "game/replay/replay_caption.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace game {
namespace {

// Above the level's screens (0) and the menus, below the ads kit's overlays.
constexpr int kSortOrder = 40;

}  // namespace

void ReplayCaption::build(engine::World& world) {
  engine::GameObject& root = world.persistentScene().createRoot(kObjectName);
  root.addComponent<engine::Canvas>().sortOrder = kSortOrder;
  root.addComponent<engine::RectTransform>();
  engine::GameObject& band = root.createChild("Band");
  auto& rect = band.addComponent<engine::RectTransform>();
  // Low in the middle, clear of the clock, the instructions and the driving controls.
  rect.sizeDelta = {820, 64};
  rect.setAnchoredPosition({0, -500});
  auto& image = band.addComponent<engine::Image>();
  image.color = {0, 0, 0, 0.6f};
  image.raycastTarget = false;
  engine::GameObject& label = band.createChild("Text");
  auto& labelRect = label.addComponent<engine::RectTransform>();
  labelRect.sizeDelta = {800, 64};
  auto& text = label.addComponent<engine::Text>();
  text.fontSize = 34;
  text.alignment = "Center";
  text.color = {1, 0.85f, 0.2f, 1};
  root_ = &root;
  text_ = &text;
}

void ReplayCaption::show(engine::World& world, const std::string& line, double seconds) {
  // A fresh start of the game takes persistent objects with it; the caption is made again.
  if (!root_) build(world);
  root_->setActive(true);
  if (text_) text_->setText(line);
  hideAt_ = seconds > 0 ? world.clock().unscaledTime + seconds : 0;
}

void ReplayCaption::hide() {
  if (root_) root_->setActive(false);
  hideAt_ = 0;
}

void ReplayCaption::tick(engine::World& world) {
  if (hideAt_ > 0 && world.clock().unscaledTime >= hideAt_) hide();
}

std::string ReplayCaption::shownText() const {
  return root_ && root_->activeInHierarchy() && text_ ? text_->text() : std::string();
}

}  // namespace game
