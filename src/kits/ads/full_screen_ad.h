// What the interstitial, the rewarded video and the app-open ad share: a loaded ad of one unit
// that can be shown once. Showing it again, while it is up or after it closed, fails with an
// error through its failed-to-open event, as a phone network's ads do. Its events go to every
// handler subscribed to it; a handler stays until the ad goes.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "kits/ads/ad_host.h"
#include "kits/common/listener_list.h"

namespace kits {

class FullScreenAd : public std::enable_shared_from_this<FullScreenAd> {
 public:
  FullScreenAd(AdHost& host, FullScreenKind kind, std::string unitId, std::string responseInfo);
  virtual ~FullScreenAd() = default;
  FullScreenAd(const FullScreenAd&) = delete;
  FullScreenAd& operator=(const FullScreenAd&) = delete;

  FullScreenKind kind() const { return kind_; }
  const std::string& unitId() const { return unitId_; }
  // The network's account of where the ad came from, as text.
  const std::string& responseInfo() const { return responseInfo_; }
  // Loaded, never shown and not destroyed.
  bool canShowAd() const;
  bool onScreen() const { return state_ == State::Showing; }
  void destroy();

  ListenerList<const AdValue&> onPaid;
  ListenerList<> onImpressionRecorded;
  ListenerList<> onClicked;
  ListenerList<> onFullScreenOpened;
  ListenerList<> onFullScreenClosed;
  ListenerList<const AdError&> onFullScreenFailedToOpen;

 protected:
  // `reachedEnd` runs when a video plays to its end, before the ad closes.
  void showAd(const std::function<void()>& reachedEnd);

 private:
  enum class State { Ready, Showing, Used, Destroyed };

  void closed();

  engine::Live<AdHost> host_;
  FullScreenKind kind_;
  std::string unitId_;
  std::string responseInfo_;
  State state_ = State::Ready;
};

class InterstitialAd : public FullScreenAd {
 public:
  InterstitialAd(AdHost& host, std::string unitId, std::string responseInfo)
      : FullScreenAd(host, FullScreenKind::Interstitial, std::move(unitId),
                     std::move(responseInfo)) {}
  void show() { showAd({}); }
};

class AppOpenAd : public FullScreenAd {
 public:
  AppOpenAd(AdHost& host, std::string unitId, std::string responseInfo)
      : FullScreenAd(host, FullScreenKind::AppOpen, std::move(unitId), std::move(responseInfo)) {}
  void show() { showAd({}); }
};

// A video that earns its reward when it plays to its end; closed before that, it earns nothing.
class RewardedAd : public FullScreenAd {
 public:
  RewardedAd(AdHost& host, std::string unitId, std::string responseInfo, Reward reward)
      : FullScreenAd(host, FullScreenKind::Rewarded, std::move(unitId), std::move(responseInfo)),
        reward_(std::move(reward)) {}
  const Reward& rewardItem() const { return reward_; }
  void show(std::function<void(const Reward&)> earned);

 private:
  Reward reward_;
};

}  // namespace kits
