/*
 * Decides at each enabling whether the banner's frame stays; offline, the short-circuit skips
 * Instance, so no façade is made from here.
 */
#include "game/startup/ads_bg.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/platform/platform_calls.h"
#include "game/startup/ads_manager.h"

namespace game {

RIGWAY_REGISTER_COMPONENT(AdsBG)

void AdsBG::OnEnable() {
  if (platform::networkReachable(world()) &&
      AdsManager::switchOn(AdsManager::Instance(world()).RemoteRecString))
    return;
  gameObject().setActive(false);
  world().log().info("No Internet");
}

}  // namespace game
