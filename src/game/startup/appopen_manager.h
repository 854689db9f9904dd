// The app-open ad: loaded once the façade starts, held until a newer one replaces it (it does not
// expire), shown when the façade asks or the game comes back to the foreground, unless the
// device is short of memory. Each show subscribes its handlers to the ad anew, so an ad asked to
// show twice carries two sets; its closing or failure loads the next one. Made on first use on a
// persistent object named "AppopenManager", so that scenarios can reach its fields.
#pragma once

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/data/type_builder.h"
#include "kits/ads/full_screen_ad.h"

namespace engine {
class World;
}

namespace game {

class AppopenManager : public engine::Component {
  RIGWAY_COMPONENT(AppopenManager)
 public:
  static void describe(engine::TypeBuilder<AppopenManager>& t);

  static AppopenManager& Instance(engine::World& world);
  static engine::Live<AppopenManager> instance;

  std::string AdmobAppOpenID;
  // The ad to show next; replaced by each successful load and never cleared.
  std::shared_ptr<kits::AppOpenAd> ad;

  void LoadAd();
  void ShowAdIfAvailable();

 private:
  void subscribeHandlers(kits::AppOpenAd& shown);
};

}  // namespace game
