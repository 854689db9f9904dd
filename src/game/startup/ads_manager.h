// The ad façade: the one long-lived object through which every scene asks for banners,
// interstitials and rewarded videos. It is made on first use on a persistent object named
// "AdsManager" and survives every scene change. Until InitializeAds each request does nothing (a
// rewarded-video request still remembers its reward type). Once initialised it works the two ad
// networks: four banner views behind their gates (network, remote switch, memory pressure,
// initialisation), one interstitial, one rewarded video with the fallback network's placement
// behind it, and the rewards: 500 coins, or one more unlocked level and on to the next. Every
// request is recorded by operation name, in order, so scripted play can check which ads a flow
// asked for.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/data/type_builder.h"
#include "kits/ads/banner_view.h"
#include "kits/ads/fallback_ad_network.h"
#include "kits/ads/full_screen_ad.h"
#include "kits/common/listener_list.h"

namespace engine {
class World;
}
namespace kits {
class PrimaryAdNetwork;
}

namespace game {

class AdsManager : public engine::Component {
  RIGWAY_COMPONENT(AdsManager)
 public:
  static void describe(engine::TypeBuilder<AdsManager>& t);

  // The live façade, made (with its persistent object) when there is none.
  static AdsManager& Instance(engine::World& world);
  static engine::Live<AdsManager> instance;

  // Reward types of ShowRewardBasedVideo.
  static constexpr int kRewardCoins = 0;
  static constexpr int kRewardSkipMode1 = 1;
  static constexpr int kRewardSkipMode2 = 2;
  static constexpr int kRewardCoinsAmount = 500;

  // Set once by the initialisation; every show and hide waits for it. One façade lives per run,
  // so it is kept on the façade itself: a World that is made anew starts uninitialised.
  bool isInitialized = false;

  // Screen positions: 0 top, 1 bottom, 2 top left, 3 top right, 4 bottom left, 5 bottom right,
  // 6 centre.
  int Banner_Position = 0;
  int Remote_Banner_Position = 0;
  int AdaptiveBanner_Position = 0;
  int RectBanner_Position = 0;

  std::string AdmobBannerID;
  std::string RemoteAdmobBannerID;
  std::string AdmobAdaptiveBannerID;
  std::string RectBannerID;
  std::string AdmobIntersID;
  std::string myAdmobRewardedID;
  // The fallback network's identifier of the game; empty leaves that network off.
  std::string fallbackGameId;
  // The fallback network's placements: the rewarded one is shown, the other only loaded.
  std::string fallbackRewardedPlacement = "rewardedVideo";
  std::string fallbackInterstitialPlacement = "interstitial";
  // The one targeting keyword of the interstitial's request.
  std::string interstitialKeyword = "truck driving";
  // Copied from the remote configuration; nothing in the façade reads it.
  int64_t LevelCompleteAdCount = 1;

  // Remote switches: an ad kind is on only when its switch reads "Yes" exactly.
  std::string RemoteMidBannerString;
  std::string RemoteBannerString;
  std::string RemoteRecString;
  std::string RemoteAdaptiveBanner;
  std::string RemoteIntersString;

  int rewardType = 0;

  // The primary network's ads, once InitializeAds has made or loaded them.
  std::shared_ptr<kits::BannerView> bannerView;
  std::shared_ptr<kits::BannerView> RemotebannerView;
  std::shared_ptr<kits::BannerView> adaptivebannerView;
  std::shared_ptr<kits::BannerView> rectBannerView;
  std::shared_ptr<kits::InterstitialAd> interstitialAd;
  std::shared_ptr<kits::RewardedAd> rewardedAd;

  static bool switchOn(const std::string& remoteSwitch) { return remoteSwitch == "Yes"; }
  // The remote-configuration kit's memory-pressure state; 0 when the World has no such kit.
  int memoryPressure() const;

  void Start() override;
  void OnDestroy() override;

  void InitializeAds();
  void RequestBanner();
  void RequestInterstitial();
  void RequestRewardBasedVideo();

  void ShowBannerTop();
  void ShowBannerRectangle();
  void ShowAdmobAdaptiveBannerTop();
  void ShowRemoteBanner();
  void HideAdmobBannerTop();
  void HideAdmobBannerRectangle();
  void HideAdaptiveBannerTop();
  void HideRemoteBannerTop();
  void HideAllBannerAds();
  void DestroyAdmobBannerTop();
  void DestroyRemoteAdmobBannerTop();
  void DestroyAdmobRectangle();
  void ShowInterstitial();
  void ShowRewardBasedVideo(int myrewardType);
  void ShowAppOpen();
  // 0 the foreground, 1 the background, as the network's notifier reports them.
  void OnAppStateChanged(int state);

  // The grant of the latest reward type; the argument is not used.
  void GiveRewardsMine(int a);
  void GiveReward();

  // The requests made so far, by operation name, oldest first.
  const std::vector<std::string>& requests() const { return requests_; }
  void clearRequests() { requests_.clear(); }

 private:
  // Records the request; true when the façade may act on it.
  bool request(const char* operation);
  kits::PrimaryAdNetwork* primary() const;
  kits::FallbackAdNetwork* fallback() const;
  void showBanner(const char* operation, const std::string& remoteSwitch,
                  const std::shared_ptr<kits::BannerView>& view, bool logOffline);
  void hideBanner(const char* operation, const std::shared_ptr<kits::BannerView>& view);
  void destroyBanner(const char* operation, const std::shared_ptr<kits::BannerView>& view);
  void startFallback();
  kits::FallbackInitListener fallbackInitListener();
  kits::FallbackLoadListener fallbackLoadListener();
  kits::FallbackShowListener fallbackShowListener();
  void rewardEarned(const kits::Reward& reward);
  // The level HUD of a level skip: Next, then StartMovingTruck.
  void moveOnToTheNextLevel();

  std::vector<std::string> requests_;
  kits::ListenerId appStateListener_ = 0;
};

}  // namespace game
