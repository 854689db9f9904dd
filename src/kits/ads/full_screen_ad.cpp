/*
 * Carries a loaded ad through its single showing: showAd checks the state, hands the host a set of
 * callbacks and raises the opening events, and closed ends the showing when the host reports it.
 * The state moves from Ready to Showing to Used, and only an ad that is not showing can become
 * Destroyed. A refusal by the host leaves the state at Ready, so the same ad can be shown later.
 */
#include "kits/ads/full_screen_ad.h"

namespace kits {

namespace {

// What a sandbox ad earns per impression, in micros. Not constexpr: it holds a std::string,
// which clang does not take in a constant with this standard library.
const AdValue kImpressionValue{1000, "USD"};

}  // namespace

FullScreenAd::FullScreenAd(AdHost& host, FullScreenKind kind, std::string unitId,
                           std::string responseInfo)
    : host_(&host),
      kind_(kind),
      unitId_(std::move(unitId)),
      responseInfo_(std::move(responseInfo)) {}

bool FullScreenAd::canShowAd() const {
  return state_ == State::Ready && host_;
}

void FullScreenAd::destroy() {
  // An ad on screen ignores this and still ends through closed, which makes it Used.
  if (state_ != State::Showing) state_ = State::Destroyed;
}

void FullScreenAd::showAd(const std::function<void()>& reachedEnd) {
  AdHost* host = host_.get();
  std::optional<AdError> error;
  if (state_ == State::Showing)
    error = AdError{AdError::kAlreadyShowing, "The ad is already showing."};
  else if (state_ == State::Used)
    error = AdError{AdError::kAlreadyUsed, "The ad has already been shown."};
  else if (state_ == State::Destroyed || !host)
    error = AdError{AdError::kNotReady, "The ad is no longer available."};
  if (!error) {
    // The callbacks own the ad, so it outlives the game's last reference while the host holds
    // them. This needs an ad owned by a shared_ptr.
    auto self = shared_from_this();
    AdHost::ShowCallbacks callbacks;
    callbacks.reachedEnd = [self, reachedEnd] {
      if (reachedEnd) reachedEnd();
    };
    callbacks.clicked = [self] { self->onClicked.raise(); };
    callbacks.closed = [self] { self->closed(); };
    error = host->present(*this, std::move(callbacks));
  }
  if (error) {
    onFullScreenFailedToOpen.raise(*error);
    return;
  }
  state_ = State::Showing;
  onFullScreenOpened.raise();
  onImpressionRecorded.raise();
  onPaid.raise(kImpressionValue);
}

void FullScreenAd::closed() {
  state_ = State::Used;
  onFullScreenClosed.raise();
}

void RewardedAd::show(std::function<void(const Reward&)> earned) {
  Reward reward = reward_;
  showAd([earned = std::move(earned), reward] {
    if (earned) earned(reward);
  });
}

}  // namespace kits
