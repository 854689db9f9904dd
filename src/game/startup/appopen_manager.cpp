/*
 * Keeps one app-open ad at hand and shows it on request. LoadAd asks the primary ad network for an
 * ad and its callback puts the result in `ad`; ShowAdIfAvailable hooks handlers onto that ad and
 * shows it; the handlers for closing and for a failed opening call LoadAd again. Nothing here
 * starts that cycle, so the first LoadAd has to come from a caller, after AdmobAppOpenID has been
 * set.
 */
#include "game/startup/appopen_manager.h"

#include <fmt/format.h>

#include "engine/core/world.h"
#include "kits/ads/primary_ad_network.h"
#include "kits/remoteconfig/remote_config.h"

namespace game {

RIGWAY_REGISTER_COMPONENT(AppopenManager)

engine::Live<AppopenManager> AppopenManager::instance;

void AppopenManager::describe(engine::TypeBuilder<AppopenManager>& t) {
  // Both spellings lead to the same static reference.
  t.classField("instance", &AppopenManager::instance);
  t.classField("Instance", &AppopenManager::instance);
  t.field("AdmobAppOpenID", &AppopenManager::AdmobAppOpenID);
  t.op("LoadAd", &AppopenManager::LoadAd);
  t.op("ShowAdIfAvailable", &AppopenManager::ShowAdIfAvailable);
}

AppopenManager& AppopenManager::Instance(engine::World& world) {
  if (!instance) {
    engine::GameObject& object = world.createObject("AppopenManager");
    world.dontDestroyOnLoad(object);
    instance = &object.addComponent<AppopenManager>();
  }
  return *instance;
}

void AppopenManager::LoadAd() {
  auto* network = world().service<kits::PrimaryAdNetwork>();
  if (!network) return;
  // The load answers through a callback, so it holds a Live reference and tests it before touching
  // the component, which may be gone by then.
  engine::Live<AppopenManager> self(this);
  network->loadAppOpen(AdmobAppOpenID, kits::ScreenOrientation::LandscapeLeft, {},
                       [self](const std::shared_ptr<kits::AppOpenAd>& loaded,
                              const std::optional<kits::AdError>& error) {
                         // A failed load is silent and not retried.
                         if (self && !error && loaded) self->ad = loaded;
                       });
}

void AppopenManager::ShowAdIfAvailable() {
  auto* config = world().service<kits::RemoteConfig>();
  // Any non-zero pressure blocks the show; with no configuration service the test is passed over
  // and the ad may show.
  if (config && config->memoryPressure() != 0) return;
  if (!ad) return;
  // The handlers go on before the show, so that events raised while the ad opens already reach
  // them.
  subscribeHandlers(*ad);
  ad->show();
}

void AppopenManager::subscribeHandlers(kits::AppOpenAd& shown) {
  engine::Live<AppopenManager> self(this);
  auto log = [self](const std::string& line, bool error = false) {
    if (!self) return;
    if (error)
      self->world().log().error(line);
    else
      self->world().log().info(line);
  };
  shown.onPaid.add([log](const kits::AdValue& value) {
    // The amount is logged in micros, millionths of the currency unit: 2500 with USD reads as
    // "paid 2500 USD" and means 0.0025 USD.
    log(fmt::format("App open ad paid {0} {1}.", value.valueMicros, value.currencyCode));
  });
  shown.onImpressionRecorded.add([log] { log("App open ad recorded an impression."); });
  shown.onClicked.add([log] { log("App open ad was clicked."); });
  shown.onFullScreenOpened.add([log] { log("App open ad full screen content opened."); });
  shown.onFullScreenClosed.add([self, log] {
    log("App open ad full screen content closed.");
    if (self) self->LoadAd();
  });
  shown.onFullScreenFailedToOpen.add([self, log](const kits::AdError& error) {
    log("App open ad failed to open full screen content with error : " + error.text(), true);
    if (self) self->LoadAd();
  });
}

}  // namespace game
