// The primary ad network as the game's ad code sees it: one-time set-up, banner views,
// interstitials, rewarded videos and app-open ads loaded for a unit with a request, and the
// application-state notifier (foreground and background). Loads answer later, on the main
// thread. Found as the World's service `kits::PrimaryAdNetwork`.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/system.h"
#include "kits/ads/ad_types.h"
#include "kits/ads/banner_view.h"
#include "kits/ads/full_screen_ad.h"
#include "kits/common/listener_list.h"

namespace kits {

class PrimaryAdNetwork : public engine::System {
 public:
  template <class Ad>
  using Loaded = std::function<void(std::shared_ptr<Ad> ad, std::optional<AdError> error)>;
  using AppStateListener = std::function<void(AppState)>;

  // Pause the game while a full-screen ad is up.
  virtual void setPauseWhileFullScreen(bool on) = 0;
  virtual void setEventsOnMainThread(bool on) = 0;
  virtual void setRequestConfiguration(const RequestConfiguration& configuration) = 0;
  virtual void initialize(std::function<void()> done) = 0;

  virtual std::shared_ptr<BannerView> createBanner(const std::string& unitId, AdSize size,
                                                   AdPosition position) = 0;
  virtual void loadInterstitial(const std::string& unitId, const AdRequest& request,
                                Loaded<InterstitialAd> done) = 0;
  virtual void loadRewarded(const std::string& unitId, const AdRequest& request,
                            Loaded<RewardedAd> done) = 0;
  virtual void loadAppOpen(const std::string& unitId, ScreenOrientation orientation,
                           const AdRequest& request, Loaded<AppOpenAd> done) = 0;

  virtual ListenerId addAppStateListener(AppStateListener listener) = 0;
  virtual void removeAppStateListener(ListenerId id) = 0;
};

}  // namespace kits
