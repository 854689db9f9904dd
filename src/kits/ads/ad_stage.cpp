/*
 * Draws the sandbox ads and tracks the one full-screen ad that may be up. Its kind in current_ is
 * the state that matters: None means the screen is free, and present, close, click and the frame
 * update all test it first. A video runs from present through onLateUpdate to reachEnd, which
 * fires the reward callback, and then waits for close. Layers and widgets are built at first use
 * and kept until restart.
 */
#include "kits/ads/ad_stage.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/text.h"
#include "kits/ads/sandbox_ad_screen.h"

namespace kits {

AdStage::AdStage(engine::World& world) : world_(world) {}

AdStage::~AdStage() {
  // A stage destroyed while an ad is up must give back its pause, or the world would stay held.
  holdGame(false);
}

engine::GameObject& AdStage::bannerLayer() {
  if (!bannerLayer_) bannerLayer_ = &makeAdLayer(world_, "Sandbox banners", kBannerLayerOrder);
  return *bannerLayer_;
}

void AdStage::placeBanner(uint64_t id, const std::string& unitId, AdSize size, AdPosition position,
                          bool visible) {
  auto& slot = banners_[id];
  // Size, position and unit id count only when the widget is built; later calls for the same id
  // change just its visibility. A widget that has been destroyed leaves an empty handle and is
  // built again.
  if (!slot) slot = &makeBannerWidget(world_, bannerLayer(), unitId, size, position);
  slot->setActive(visible);
}

void AdStage::removeBanner(uint64_t id) {
  auto it = banners_.find(id);
  if (it == banners_.end()) return;
  if (engine::GameObject* o = it->second.get()) {
    o->setActive(false);
    world_.destroy(*o);
  }
  banners_.erase(it);
}

engine::GameObject* AdStage::bannerObject(uint64_t id) const {
  auto it = banners_.find(id);
  return it == banners_.end() ? nullptr : it->second.get();
}

void AdStage::ensureScreen() {
  if (screen_.root) return;
  screen_ = makeAdScreen(world_);
  screen_.root->getComponent<SandboxAdScreen>()->stage = this;
}

bool AdStage::present(Presentation presentation) {
  if (current_.kind != FullScreenKind::None) return false;
  ensureScreen();
  current_ = std::move(presentation);
  shownAt_ = world_.clock().unscaledTime;
  reachedEnd_ = false;
  screen_.title->setText(current_.title);
  screen_.detail->setText(current_.detail);
  // The countdown is worked out from current_, shownAt_ and reachedEnd_, so these are set first,
  // and the text is ready before the screen appears.
  refreshCountdown();
  screen_.root->setActive(true);
  if (pauseWhileShowing_) holdGame(true);
  return true;
}

void AdStage::close() {
  if (current_.kind == FullScreenKind::None) return;
  // The screen is cleared before anyone hears of the close, so that a handler may show the
  // next ad at once.
  Presentation closing = std::move(current_);
  // Moving from a Presentation leaves its enum kind as it was, so this reset is what frees the
  // screen.
  current_ = {};
  reachedEnd_ = false;
  if (screen_.root) screen_.root->setActive(false);
  holdGame(false);
  if (closing.callbacks.closed)
    world_.guard(nullptr, "a full-screen ad's close", closing.callbacks.closed);
}

void AdStage::playToEnd() {
  if (current_.kind == FullScreenKind::None) return;
  // A video cut short here still fires its reward callback before the close; an ad without a video
  // goes straight to close.
  if (current_.videoSeconds > 0 && !reachedEnd_) reachEnd();
  close();
}

void AdStage::click() {
  if (current_.kind != FullScreenKind::None && current_.callbacks.clicked)
    world_.guard(nullptr, "a full-screen ad's click", current_.callbacks.clicked);
}

void AdStage::reachEnd() {
  // Set before the callback runs, so the end is reported once per showing and the text already
  // reads as earned.
  reachedEnd_ = true;
  refreshCountdown();
  // A copy: the handler may close the ad, which clears what it came from.
  auto reachedEnd = current_.callbacks.reachedEnd;
  if (reachedEnd) world_.guard(nullptr, "a video's end", reachedEnd);
}

void AdStage::onLateUpdate(engine::World& world) {
  if (current_.kind == FullScreenKind::None || current_.videoSeconds <= 0) return;
  // The small tolerance lets a time that rounding left just under the video's length count as the
  // end.
  if (!reachedEnd_ && world.clock().unscaledTime - shownAt_ >= current_.videoSeconds - 1e-9)
    reachEnd();
  else
    refreshCountdown();
}

void AdStage::refreshCountdown() {
  if (!screen_.countdown) return;
  std::string countdown, closeText = "Close";
  if (current_.videoSeconds > 0) {
    // Rounded up, so 1.6 s into a 5 s video the 3.4 s left read as 4.
    double left = current_.videoSeconds - (world_.clock().unscaledTime - shownAt_);
    if (reachedEnd_) {
      countdown = "Reward earned";
    } else {
      // The last few microseconds of a second do not make the count read one higher.
      countdown =
          fmt::format("Reward in {} s", static_cast<int>(std::ceil(std::max(left - 1e-6, 0.0))));
      closeText = "Skip";
    }
  }
  screen_.countdown->setText(countdown);
  if (screen_.closeLabel) screen_.closeLabel->setText(closeText);
}

void AdStage::holdGame(bool hold) {
  // Repeated calls with the same value stop here, which keeps each holdPause matched by one
  // releasePause.
  if (hold == holding_) return;
  holding_ = hold;
  if (hold)
    world_.holdPause();
  else
    world_.releasePause();
}

void AdStage::restart() {
  // Dropping the presentation also drops its callbacks, so the closed handler is not called.
  current_ = {};
  reachedEnd_ = false;
  holdGame(false);
  for (auto& [id, banner] : banners_)
    if (banner) world_.destroy(*banner);
  banners_.clear();
  if (bannerLayer_) world_.destroy(*bannerLayer_);
  bannerLayer_.reset();
  if (screen_.root) world_.destroy(*screen_.root);
  screen_ = {};
}

}  // namespace kits
