/*
 * Ties the top banner to the enabling and disabling of its holder.
 */
#include "game/startup/show_small_banner.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/platform/platform_calls.h"
#include "game/startup/ads_manager.h"

namespace game {

RIGWAY_REGISTER_COMPONENT(ShowSmallBanner)

void ShowSmallBanner::OnEnable() {
  AdsManager& ads = AdsManager::Instance(world());
  // Only the network decides here; this holder reads no remote switch itself.
  if (platform::networkReachable(world())) {
    ads.ShowBannerTop();
    return;
  }
  ads.HideAllBannerAds();
  gameObject().setActive(false);
  world().log().info("No Internet");
}

void ShowSmallBanner::OnDisable() {
  // Hides every banner, not just the one this holder asked for.
  AdsManager::Instance(world()).HideAllBannerAds();
}

}  // namespace game
