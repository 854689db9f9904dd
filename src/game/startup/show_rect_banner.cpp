/*
 * Ties the rectangle banner to the enabling and disabling of its holder.
 */
#include "game/startup/show_rect_banner.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/platform/platform_calls.h"
#include "game/startup/ads_manager.h"

namespace game {

RIGWAY_REGISTER_COMPONENT(ShowRectBanner)

void ShowRectBanner::OnEnable() {
  AdsManager& ads = AdsManager::Instance(world());
  // The switch is the text last copied by InitializeAdsManager::Start111, not a fresh reading of
  // the remote configuration.
  if (platform::networkReachable(world()) && AdsManager::switchOn(ads.RemoteRecString)) {
    ads.ShowBannerRectangle();
    return;
  }
  ads.HideAllBannerAds();
  gameObject().setActive(false);
  world().log().info("No Internet");
}

void ShowRectBanner::OnDisable() {
  // Hides the rectangle alone and leaves the other banners as they are.
  AdsManager::Instance(world()).HideAdmobBannerRectangle();
}

}  // namespace game
