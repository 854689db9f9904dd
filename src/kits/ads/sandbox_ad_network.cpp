/*
 * Plays the primary network by queueing answers: a load or the initialisation is posted with a due
 * time, and onLateUpdate runs those that are due. Whether a load fills is decided when its answer
 * runs, not when it is asked for. A filled full-screen load creates an ad with this object as its
 * host, so showing that ad comes back to present, which passes it to the stage. Banners keep their
 * own state and report changes here to be redrawn.
 */
#include "kits/ads/sandbox_ad_network.h"

#include <fmt/format.h>

#include "engine/core/world.h"
#include "engine/device/device.h"

namespace kits {

namespace {

std::string titleOf(FullScreenKind kind) {
  switch (kind) {
    case FullScreenKind::Interstitial:
      return "Sandbox interstitial";
    case FullScreenKind::Rewarded:
      return "Sandbox rewarded video";
    case FullScreenKind::AppOpen:
      return "Sandbox app-open ad";
    case FullScreenKind::None:
      break;
  }
  return "Sandbox ad";
}

}  // namespace

SandboxAdNetwork::SandboxAdNetwork(engine::World& world, AdStage& stage, AdsSettings settings)
    : world_(world), stage_(stage), settings_(std::move(settings)) {}

void SandboxAdNetwork::setPauseWhileFullScreen(bool on) {
  stage_.setPauseWhileShowing(on);
}

// On the unscaled clock, which must be the one onLateUpdate passes to runDue. A load asked for at
// 12.0 with a latency of 0.5 is due at 12.5.
double SandboxAdNetwork::due() const {
  return world_.clock().unscaledTime + settings_.latency;
}

void SandboxAdNetwork::initialize(std::function<void()> done) {
  answers_.post(due(), [this, done = std::move(done)] {
    initialized_ = true;
    if (done) world_.guard(nullptr, "the ad network's start-up callback", done);
  });
}

// The order matters: an empty unit or a missing network returns before the fill counter moves, so
// such failures take no turn. At a share of 0.5 the counted loads go fill, no fill, fill; if the
// second attempt is made offline, the third takes the "no fill" turn.
std::optional<AdError> SandboxAdNetwork::outcomeOf(const std::string& unitId) {
  if (unitId.empty()) return AdError{AdError::kInvalidRequest, "Invalid ad unit ID."};
  auto* device = world_.service<engine::Device>();
  if (device && !device->networkReachable()) return AdError{AdError::kNetwork, "Network error."};
  if (!fill_.next(settings_.fill)) return AdError{AdError::kNoFill, "No fill."};
  return std::nullopt;
}

std::string SandboxAdNetwork::responseInfo(const std::string& unitId) {
  return fmt::format("{{ response {}, unit {}, network sandbox, test ad }}", ++responses_, unitId);
}

std::shared_ptr<BannerView> SandboxAdNetwork::createBanner(const std::string& unitId, AdSize size,
                                                           AdPosition position) {
  // Ids start at 1 and restart does not set them back, so a banner of the new run never shares an
  // id with one of the old.
  auto banner = std::make_shared<BannerView>(*this, ++nextBannerId_, unitId, size, position);
  stage_.placeBanner(banner->id(), unitId, size, position, false);
  return banner;
}

void SandboxAdNetwork::loadBanner(std::shared_ptr<BannerView> banner, const AdRequest&) {
  ++loadsRequested_;
  // The queued answer must not keep a dropped banner alive, so it holds a weak pointer and its own
  // copy of the unit.
  std::weak_ptr<BannerView> weak = banner;
  std::string unitId = banner->unitId();
  answers_.post(due(), [this, weak, unitId] {
    // Decided before looking for the banner, so a load whose banner has gone still takes its turn
    // in the fill sequence.
    auto outcome = outcomeOf(unitId);
    if (auto b = weak.lock())
      world_.guard(nullptr, "a banner's load callback", [&] { b->loadFinished(outcome); });
  });
}

void SandboxAdNetwork::bannerChanged(const BannerView& banner) {
  stage_.placeBanner(banner.id(), banner.unitId(), banner.size(), banner.position(),
                     banner.visible());
}

void SandboxAdNetwork::bannerGone(uint64_t bannerId) {
  stage_.removeBanner(bannerId);
}

// The extra arguments follow the response text into the ad's constructor. They are copied when the
// load is asked for, so a rewarded ad carries the reward set at that moment even if the settings
// change before the answer.
template <class Ad, class... Extra>
void SandboxAdNetwork::loadFullScreen(const std::string& unitId, Loaded<Ad> done, Extra... extra) {
  ++loadsRequested_;
  answers_.post(due(), [this, unitId, done = std::move(done), extra...] {
    std::shared_ptr<Ad> ad;
    auto error = outcomeOf(unitId);
    // The callback gets either an ad and no error, or a null ad and the error.
    if (!error) ad = std::make_shared<Ad>(*this, unitId, responseInfo(unitId), extra...);
    world_.guard(nullptr, "an ad's load callback", [&] { done(ad, error); });
  });
}

void SandboxAdNetwork::loadInterstitial(const std::string& unitId, const AdRequest&,
                                        Loaded<InterstitialAd> done) {
  loadFullScreen<InterstitialAd>(unitId, std::move(done));
}

void SandboxAdNetwork::loadRewarded(const std::string& unitId, const AdRequest&,
                                    Loaded<RewardedAd> done) {
  loadFullScreen<RewardedAd>(unitId, std::move(done), settings_.reward);
}

void SandboxAdNetwork::loadAppOpen(const std::string& unitId, ScreenOrientation, const AdRequest&,
                                   Loaded<AppOpenAd> done) {
  loadFullScreen<AppOpenAd>(unitId, std::move(done));
}

std::optional<AdError> SandboxAdNetwork::present(const FullScreenAd& ad, ShowCallbacks callbacks) {
  AdStage::Presentation p;
  p.kind = ad.kind();
  p.title = titleOf(ad.kind());
  p.detail = fmt::format("A test ad of unit {}. Nothing is advertised here.", ad.unitId());
  if (ad.kind() == FullScreenKind::Rewarded) p.videoSeconds = settings_.videoSeconds;
  p.callbacks = std::move(callbacks);
  // The error returns to the ad's showAd, which raises its failed-to-open event instead of the
  // opening ones.
  if (!stage_.present(std::move(p)))
    return AdError{AdError::kAlreadyShowing, "Another full-screen ad is already showing."};
  return std::nullopt;
}

ListenerId SandboxAdNetwork::addAppStateListener(AppStateListener listener) {
  return appStateListeners_.add(std::move(listener));
}

void SandboxAdNetwork::removeAppStateListener(ListenerId id) {
  appStateListeners_.remove(id);
}

void SandboxAdNetwork::notifyAppState(AppState state) {
  appStateListeners_.each([&](const AppStateListener& listener) {
    world_.guard(nullptr, "an application-state listener", [&] { listener(state); });
  });
}

void SandboxAdNetwork::onLateUpdate(engine::World& world) {
  answers_.runDue(world.clock().unscaledTime);
}

void SandboxAdNetwork::restart() {
  // Dropping the queue also drops a pending initialisation, which could otherwise set initialized_
  // again after the reset below.
  answers_.clear();
  appStateListeners_.clear();
  fill_.reset();
  initialized_ = false;
  eventsOnMainThread_ = false;
  requestConfiguration_ = {};
  stage_.setPauseWhileShowing(false);
  loadsRequested_ = 0;
}

}  // namespace kits
