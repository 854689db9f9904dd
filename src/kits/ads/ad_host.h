// What an ad object asks of the network it came from: loading a banner, putting a full-screen ad
// on screen and keeping the banners drawn as they are. Ad objects hold their network weakly, so
// one that outlives it (kept by a game object to the end of a run) simply stops doing anything.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/core/live.h"
#include "kits/ads/ad_types.h"

namespace kits {

class BannerView;
class FullScreenAd;

class AdHost : public engine::Trackable {
 public:
  // What the screen tells a full-screen ad while it is up.
  struct ShowCallbacks {
    std::function<void()> reachedEnd;  // a video played to its end
    std::function<void()> clicked;
    std::function<void()> closed;
  };

  virtual void loadBanner(std::shared_ptr<BannerView> banner, const AdRequest& request) = 0;
  virtual void bannerChanged(const BannerView& banner) = 0;
  virtual void bannerGone(uint64_t bannerId) = 0;
  // Puts the ad on screen; an error when it cannot be (another full-screen ad is up).
  virtual std::optional<AdError> present(const FullScreenAd& ad, ShowCallbacks callbacks) = 0;
};

}  // namespace kits
