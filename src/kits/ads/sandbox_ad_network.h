// Our sandbox of the primary ad network, behaving like a phone network in test mode: every load
// answers after the latency of its settings (in unscaled time), fills at the settings' share or
// fails with an error text (also without a network, or for an empty unit), and what it serves is
// a clearly marked test ad drawn on the AdStage. The application-state notifier is told by the
// window (focus and minimising) or by a scenario. All events are raised on the main thread.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "kits/ads/ad_host.h"
#include "kits/ads/ad_stage.h"
#include "kits/ads/ads_settings.h"
#include "kits/ads/fill_rate.h"
#include "kits/ads/primary_ad_network.h"
#include "kits/common/timed_answers.h"

namespace engine {
class World;
}

namespace kits {

class SandboxAdNetwork : public PrimaryAdNetwork, public AdHost {
 public:
  SandboxAdNetwork(engine::World& world, AdStage& stage, AdsSettings settings = {});

  void setPauseWhileFullScreen(bool on) override;
  void setEventsOnMainThread(bool on) override { eventsOnMainThread_ = on; }
  void setRequestConfiguration(const RequestConfiguration& configuration) override {
    requestConfiguration_ = configuration;
  }
  void initialize(std::function<void()> done) override;

  std::shared_ptr<BannerView> createBanner(const std::string& unitId, AdSize size,
                                           AdPosition position) override;
  void loadInterstitial(const std::string& unitId, const AdRequest& request,
                        Loaded<InterstitialAd> done) override;
  void loadRewarded(const std::string& unitId, const AdRequest& request,
                    Loaded<RewardedAd> done) override;
  void loadAppOpen(const std::string& unitId, ScreenOrientation orientation,
                   const AdRequest& request, Loaded<AppOpenAd> done) override;

  ListenerId addAppStateListener(AppStateListener listener) override;
  void removeAppStateListener(ListenerId id) override;
  // The application went to the background or came back; listeners hear of it at once.
  void notifyAppState(AppState state);

  // AdHost.
  void loadBanner(std::shared_ptr<BannerView> banner, const AdRequest& request) override;
  void bannerChanged(const BannerView& banner) override;
  void bannerGone(uint64_t bannerId) override;
  std::optional<AdError> present(const FullScreenAd& ad, ShowCallbacks callbacks) override;

  void onLateUpdate(engine::World& world) override;

  AdsSettings& settings() { return settings_; }
  bool initialized() const { return initialized_; }
  bool eventsOnMainThread() const { return eventsOnMainThread_; }
  const RequestConfiguration& requestConfiguration() const { return requestConfiguration_; }
  // Loads asked for so far, of every kind.
  int loadsRequested() const { return loadsRequested_; }
  AdStage& stage() { return stage_; }

  // A fresh start of the game: loads under way and listeners go; the settings stay.
  void restart();

 private:
  // Decides a load when it answers: the error it fails with, or none when it fills.
  std::optional<AdError> outcomeOf(const std::string& unitId);
  std::string responseInfo(const std::string& unitId);
  double due() const;
  template <class Ad, class... Extra>
  void loadFullScreen(const std::string& unitId, Loaded<Ad> done, Extra... extra);

  engine::World& world_;
  AdStage& stage_;
  AdsSettings settings_;
  FillRate fill_;
  TimedAnswers answers_;
  ListenerList<AppState> appStateListeners_;
  RequestConfiguration requestConfiguration_;
  bool eventsOnMainThread_ = false;
  bool initialized_ = false;
  uint64_t nextBannerId_ = 0;
  int loadsRequested_ = 0;
  int responses_ = 0;
};

}  // namespace kits
