/*
 * Passes the scene's ad settings and the remote switches on to the ad managers. OnEnable registers
 * defaults and a load listener, each reported load goes through OnRemoteConfigLoad to a delayed
 * Start111, and Start111 fills the fields of AdsManager and AppopenManager before it starts the
 * façade. OnDisable takes the listener away again, using the id kept in listener_.
 */
#include "game/startup/initialize_ads_manager.h"

#include "engine/core/world.h"
#include "game/startup/ads_manager.h"
#include "game/startup/appopen_manager.h"
#include "kits/ads/sandbox_ad_network.h"
#include "kits/remoteconfig/remote_config.h"

namespace game {

RIGWAY_REGISTER_COMPONENT(InitializeAdsManager)

void InitializeAdsManager::describe(engine::TypeBuilder<InitializeAdsManager>& t) {
  t.field("SmallBannerID", &InitializeAdsManager::SmallBannerID);
  t.field("SmallBannerPosition", &InitializeAdsManager::SmallBannerPosition);
  t.field("RemoteSmallBannerID", &InitializeAdsManager::RemoteSmallBannerID);
  t.field("RemoteSmallBannerPosition", &InitializeAdsManager::RemoteSmallBannerPosition);
  t.field("AdaptiveBannerID", &InitializeAdsManager::AdaptiveBannerID);
  t.field("AdaptiveBannerPosition", &InitializeAdsManager::AdaptiveBannerPosition);
  t.field("RectBannerID", &InitializeAdsManager::RectBannerID);
  t.field("RectBannerPosition", &InitializeAdsManager::RectBannerPosition);
  t.field("InterstitialID", &InitializeAdsManager::InterstitialID);
  t.field("RewardedID", &InitializeAdsManager::RewardedID);
  t.field("FallbackGameID", &InitializeAdsManager::FallbackGameID);
  t.field("AppOpenID", &InitializeAdsManager::AppOpenID);
  t.op("OnRemoteConfigLoad", &InitializeAdsManager::OnRemoteConfigLoad);
  // OnRemoteConfigLoad schedules the method by this name, so the two strings have to stay the
  // same.
  t.op("Start111", &InitializeAdsManager::Start111);
}

void InitializeAdsManager::OnEnable() {
  auto* config = world().service<kits::RemoteConfig>();
  // Without a configuration service no listener is added, so no load report leads to Start111.
  if (!config) return;
  // The defaults are given as text: the count 1 goes in as "1", and Start111 reads the parameter
  // back as a number with getInt64.
  std::string count = std::to_string(kLevelCompleteAdCountDefault);
  // The defaults go in ahead of the listener, because adding it can report a load straight away.
  config->setDefaults({{"RemoteSmallBanner", kSwitchDefault},
                       {"RemoteSmallMidBanner", kSwitchDefault},
                       {"RemoteRecBanner", kSwitchDefault},
                       {"RemoteAdaptiveBanner", kSwitchDefault},
                       {"RemoteInterstital", kSwitchDefault},
                       {"LevelCompleteAdCount", count}});
  engine::Live<InitializeAdsManager> self(this);
  // Called at once, during the add, when the configuration has loaded already.
  listener_ = config->addLoadedListener([self] {
    if (self) self->OnRemoteConfigLoad();
  });
}

void InitializeAdsManager::OnDisable() {
  if (auto* config = world().service<kits::RemoteConfig>(); config && listener_)
    config->removeLoadedListener(listener_);
  // An id of 0 means that nothing is registered, so a second disable has nothing to remove.
  listener_ = 0;
}

void InitializeAdsManager::OnRemoteConfigLoad() {
  Invoke("Start111", kHandOverDelay);
}

void InitializeAdsManager::Start111() {
  AdsManager& ads = AdsManager::Instance(world());
  // Fetching the instance creates the app-open manager if there is none yet, so its ad unit has a
  // place to go before the façade starts.
  AppopenManager& appOpen = AppopenManager::Instance(world());
  ads.Banner_Position = SmallBannerPosition;
  ads.Remote_Banner_Position = RemoteSmallBannerPosition;
  ads.AdaptiveBanner_Position = AdaptiveBannerPosition;
  ads.RectBanner_Position = RectBannerPosition;
  // Without the service the façade keeps the switches and the count it already holds, while the
  // positions and ad units are still copied.
  if (auto* config = world().service<kits::RemoteConfig>()) {
    // The switches are handed over as raw text; their meaning is decided where they are used, as
    // ShowRectBanner does through AdsManager::switchOn.
    ads.RemoteBannerString = config->getString("RemoteSmallBanner");
    ads.RemoteMidBannerString = config->getString("RemoteSmallMidBanner");
    ads.RemoteRecString = config->getString("RemoteRecBanner");
    ads.RemoteAdaptiveBanner = config->getString("RemoteAdaptiveBanner");
    ads.RemoteIntersString = config->getString("RemoteInterstital");
    ads.LevelCompleteAdCount = config->getInt64("LevelCompleteAdCount");
  }
  ads.AdmobBannerID = SmallBannerID;
  ads.RemoteAdmobBannerID = RemoteSmallBannerID;
  ads.AdmobAdaptiveBannerID = AdaptiveBannerID;
  ads.RectBannerID = RectBannerID;
  ads.AdmobIntersID = InterstitialID;
  ads.myAdmobRewardedID = RewardedID;
  appOpen.AdmobAppOpenID = AppOpenID;
  // The scene's value is written first so that the sandbox can overwrite it. With another kind of
  // network, or none, the cast below gives null and this value stands.
  ads.fallbackGameId = FallbackGameID;
  // The sandbox's own record of the game's identifier, when its settings give one, stands for
  // the scene's: scripted runs use it to start without one.
  if (auto* sandbox =
          dynamic_cast<kits::SandboxAdNetwork*>(world().service<kits::PrimaryAdNetwork>()))
    if (sandbox->settings().fallbackGameId)
      ads.fallbackGameId = *sandbox->settings().fallbackGameId;
  // Comes after all the assignments above, so that the façade starts with the complete settings of
  // this hand-over.
  ads.InitializeAds();
  world().log().info("Working");
  // Placed after the initialisation so that it also covers a banner that is up by then.
  ads.HideAllBannerAds();
}

}  // namespace game
