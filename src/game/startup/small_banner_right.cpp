/*
 * Chooses on enabling whether the top banner appears, from two stored network flags, and hides it
 * again on disabling. OnEnable refreshes the in-game flag before reading both, and ShowAdaptive
 * runs later through Invoke.
 */
#include "game/startup/small_banner_right.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/platform/platform_calls.h"
#include "game/prefs/prefs.h"
#include "game/startup/ads_manager.h"

namespace game {

RIGWAY_REGISTER_COMPONENT(SmallBannerRight)

void SmallBannerRight::describe(engine::TypeBuilder<SmallBannerRight>& t) {
  t.op("ShowAdaptive", &SmallBannerRight::ShowAdaptive);
}

void SmallBannerRight::OnEnable() {
  AdsManager& ads = AdsManager::Instance(world());
  ads.HideAdmobBannerRectangle();
  engine::Store& store = prefs::store(world());
  // Written before the reads below, so the test uses the present state: with no network it stores
  // 1.
  prefs::setInt(store, keys::kNetworkOffInGame, platform::networkReachable(world()) ? 0 : 1);
  int fromSplash = prefs::getInt(store, keys::kNetworkOffFromSplash);
  int inGame = prefs::getInt(store, keys::kNetworkOffInGame);
  // Either flag is enough: a splash flag of 1 switches the holder off even when the network is
  // back and the in-game flag is 0.
  if (fromSplash == 1 || inGame == 1) {
    ads.HideAdmobBannerTop();
    gameObject().setActive(false);
    return;
  }
  // Any other value than 0 in either key leaves the banner as it is.
  if (fromSplash != 0 || inGame != 0) return;
  Invoke("ShowAdaptive", kShowDelay);
}

void SmallBannerRight::ShowAdaptive() {
  AdsManager::Instance(world()).ShowBannerTop();
}

void SmallBannerRight::OnDisable() {
  AdsManager::Instance(world()).HideAdmobBannerTop();
}

}  // namespace game
