// The façade's set-up and its banners; the full-screen ads and the rewards are in
// ads_manager_full_screen.cpp.
#include "game/startup/ads_manager.h"

#include "engine/core/world.h"
#include "game/platform/platform_calls.h"
#include "game/startup/appopen_manager.h"
#include "kits/ads/primary_ad_network.h"
#include "kits/remoteconfig/remote_config.h"

namespace game {

RIGWAY_REGISTER_COMPONENT(AdsManager)

engine::Live<AdsManager> AdsManager::instance;

// The strings are the names the type table knows these members by, so renaming a C++ member does
// not change what a lookup by name has to ask for. Both class fields point at the same static
// slot.
void AdsManager::describe(engine::TypeBuilder<AdsManager>& t) {
  t.classField("instance", &AdsManager::instance);
  // The name every other class uses for its slot, so the scenario driver finds this one too.
  t.classField("Instance", &AdsManager::instance);
  t.field("isInitialized", &AdsManager::isInitialized);
  t.field("Banner_Position", &AdsManager::Banner_Position);
  t.field("Remote_Banner_Position", &AdsManager::Remote_Banner_Position);
  t.field("AdaptiveBanner_Position", &AdsManager::AdaptiveBanner_Position);
  t.field("RectBanner_Position", &AdsManager::RectBanner_Position);
  t.field("AdmobBannerID", &AdsManager::AdmobBannerID);
  t.field("RemoteAdmobBannerID", &AdsManager::RemoteAdmobBannerID);
  t.field("AdmobAdaptiveBannerID", &AdsManager::AdmobAdaptiveBannerID);
  t.field("RectBannerID", &AdsManager::RectBannerID);
  t.field("AdmobIntersID", &AdsManager::AdmobIntersID);
  t.field("myAdmobRewardedID", &AdsManager::myAdmobRewardedID);
  t.field("fallbackGameId", &AdsManager::fallbackGameId);
  t.field("fallbackRewardedPlacement", &AdsManager::fallbackRewardedPlacement);
  t.field("fallbackInterstitialPlacement", &AdsManager::fallbackInterstitialPlacement);
  t.field("interstitialKeyword", &AdsManager::interstitialKeyword);
  t.field("LevelCompleteAdCount", &AdsManager::LevelCompleteAdCount);
  t.field("RemoteMidBannerString", &AdsManager::RemoteMidBannerString);
  t.field("RemoteBannerString", &AdsManager::RemoteBannerString);
  t.field("RemoteRecString", &AdsManager::RemoteRecString);
  t.field("RemoteAdaptiveBanner", &AdsManager::RemoteAdaptiveBanner);
  t.field("RemoteIntersString", &AdsManager::RemoteIntersString);
  t.field("rewardType", &AdsManager::rewardType);
  t.op("InitializeAds", &AdsManager::InitializeAds);
  t.op("RequestBanner", &AdsManager::RequestBanner);
  t.op("RequestInterstitial", &AdsManager::RequestInterstitial);
  t.op("RequestRewardBasedVideo", &AdsManager::RequestRewardBasedVideo);
  t.op("ShowBannerTop", &AdsManager::ShowBannerTop);
  t.op("ShowBannerRectangle", &AdsManager::ShowBannerRectangle);
  t.op("ShowAdmobAdaptiveBannerTop", &AdsManager::ShowAdmobAdaptiveBannerTop);
  t.op("ShowRemoteBanner", &AdsManager::ShowRemoteBanner);
  t.op("HideAdmobBannerTop", &AdsManager::HideAdmobBannerTop);
  t.op("HideAdmobBannerRectangle", &AdsManager::HideAdmobBannerRectangle);
  t.op("HideAdaptiveBannerTop", &AdsManager::HideAdaptiveBannerTop);
  t.op("HideRemoteBannerTop", &AdsManager::HideRemoteBannerTop);
  t.op("HideAllBannerAds", &AdsManager::HideAllBannerAds);
  t.op("DestroyAdmobBannerTop", &AdsManager::DestroyAdmobBannerTop);
  t.op("DestroyRemoteAdmobBannerTop", &AdsManager::DestroyRemoteAdmobBannerTop);
  t.op("DestroyAdmobRectangle", &AdsManager::DestroyAdmobRectangle);
  t.op("ShowInterstitial", &AdsManager::ShowInterstitial);
  t.op("ShowRewardBasedVideo", &AdsManager::ShowRewardBasedVideo);
  t.op("ShowAppOpen", &AdsManager::ShowAppOpen);
  t.op("OnAppStateChanged", &AdsManager::OnAppStateChanged);
  t.op("GiveRewardsMine", &AdsManager::GiveRewardsMine);
  t.op("GiveReward", &AdsManager::GiveReward);
}

// The slot is static, so the world argument matters only while the slot is empty: it is then the
// World that gets the new object.
AdsManager& AdsManager::Instance(engine::World& world) {
  if (!instance) {
    engine::GameObject& object = world.createObject("AdsManager");
    world.dontDestroyOnLoad(object);
    // A façade made here starts with the header's defaults. Its remote switches are empty, so
    // switchOn refuses every banner and the interstitial until something else fills them in.
    instance = &object.addComponent<AdsManager>();
  }
  return *instance;
}

// Looked up afresh at each call and null when the World offers no such service, so callers must
// test the result; the same holds for fallback().
kits::PrimaryAdNetwork* AdsManager::primary() const {
  return world().service<kits::PrimaryAdNetwork>();
}

kits::FallbackAdNetwork* AdsManager::fallback() const {
  return world().service<kits::FallbackAdNetwork>();
}

// Callers let an ad through only at 0. A World without the kit therefore counts as having no
// pressure and does not block ads.
int AdsManager::memoryPressure() const {
  auto* config = world().service<kits::RemoteConfig>();
  return config ? config->memoryPressure() : 0;
}

// The name is recorded before the state is looked at, so refused requests are in the list too.
// Only hideBanner uses the result; the show methods test isInitialized themselves, after their
// other gates. The list grows until clearRequests.
bool AdsManager::request(const char* operation) {
  requests_.emplace_back(operation);
  return isInitialized;
}

// An identifier of 0 means that no listener is registered, so a second call cannot add another
// one.
void AdsManager::Start() {
  auto* network = primary();
  if (!network || appStateListener_) return;
  // The network keeps the callback, which may be called after this component is gone; the Live
  // handle is tested there, where a bare this would dangle.
  engine::Live<AdsManager> self(this);
  appStateListener_ = network->addAppStateListener([self](kits::AppState state) {
    if (self) self->OnAppStateChanged(static_cast<int>(state));
  });
}

// Setting the identifier back to 0 makes a repeated call harmless, and it happens even when the
// network service has already gone.
void AdsManager::OnDestroy() {
  if (auto* network = primary(); network && appStateListener_)
    network->removeAppStateListener(appStateListener_);
  appStateListener_ = 0;
}

// Takes effect once: a second call is recorded and returns. Unit identifiers, positions and the
// fallback's game identifier must be set before the first call, because the loads below read them
// straight away.
void AdsManager::InitializeAds() {
  request("InitializeAds");
  if (isInitialized) return;
  // Set before the network is looked up, so a run without one counts as initialised too. Its
  // banner views stay null, and that is what stops showBanner there.
  isInitialized = true;
  if (auto* network = primary()) {
    // Under a full-screen ad the game holds still, and the ads' events come in the game loop.
    network->setPauseWhileFullScreen(true);
    network->setEventsOnMainThread(true);
    // The configuration goes in before initialize and before the loads, so that the first ad
    // requests already fall under it.
    kits::RequestConfiguration configuration;
    configuration.childDirected = kits::ChildDirectedTreatment::Unspecified;
    configuration.sameAppKeyEnabled = true;
    network->setRequestConfiguration(configuration);
    // The loads below do not wait for the start-up to finish.
    network->initialize([] {});
  } else {
    world().log().error("AdsManager: this run has no ad network; no ad will load");
  }
  // Without a primary network these three return at once. The fallback network is a separate
  // service, so startFallback can still bring it up.
  RequestBanner();
  RequestInterstitial();
  RequestRewardBasedVideo();
  AppopenManager::Instance(world()).LoadAd();
  startFallback();
}

// Makes all four views, then loads them. Each position code is converted here, so changing
// Banner_Position later does not move a view that already exists. The call itself leaves no entry
// in requests_.
void AdsManager::RequestBanner() {
  auto* network = primary();
  if (!network) return;
  bannerView = network->createBanner(AdmobBannerID, kits::AdSize::standard(),
                                     kits::adPositionFromCode(Banner_Position));
  RemotebannerView = network->createBanner(RemoteAdmobBannerID, kits::AdSize::standard(),
                                           kits::adPositionFromCode(Remote_Banner_Position));
  adaptivebannerView =
      network->createBanner(AdmobAdaptiveBannerID, kits::AdSize::adaptiveFullWidth(),
                            kits::adPositionFromCode(AdaptiveBanner_Position));
  rectBannerView = network->createBanner(RectBannerID, kits::AdSize::mediumRectangle(),
                                         kits::adPositionFromCode(RectBanner_Position));
  // One request without keywords serves all four banners; only the interstitial sends a keyword.
  kits::AdRequest plain;
  adaptivebannerView->loadAd(plain);
  bannerView->loadAd(plain);
  RemotebannerView->loadAd(plain);
  rectBannerView->loadAd(plain);
}

// The gates in their order: a network, the switch and the view, no memory pressure, the
// initialisation. Only the adaptive banner says why when it stops at the first.
void AdsManager::showBanner(const char* operation, const std::string& remoteSwitch,
                            const std::shared_ptr<kits::BannerView>& view, bool logOffline) {
  request(operation);
  if (!platform::networkReachable(world())) {
    if (logOffline) world().log().info("HLO");
    return;
  }
  // The view is null until RequestBanner has run with a network. The switch comparison is exact:
  // "yes" or "Yes " keeps the banner off just as an empty string does.
  if (!switchOn(remoteSwitch) || !view) return;
  if (memoryPressure() != 0) return;
  if (!isInitialized) return;
  view->show();
}

// Asks only for the initialisation and a view, not for the network, switch or memory gates, so a
// banner already on screen can still be taken down after one of those has closed.
void AdsManager::hideBanner(const char* operation, const std::shared_ptr<kits::BannerView>& view) {
  if (request(operation) && view) view->hide();
}

// Does not wait for isInitialized: a view that exists is reason enough to destroy it, and before
// the views are made the call is only recorded.
void AdsManager::destroyBanner(const char* operation,
                               const std::shared_ptr<kits::BannerView>& view) {
  request(operation);
  // The view is kept, destroyed: the façade never makes that banner again.
  if (view) view->destroy();
}

void AdsManager::ShowBannerTop() {
  // The names are easy to mix up: RemoteMidBannerString governs bannerView, while
  // RemoteBannerString governs RemotebannerView.
  showBanner("ShowBannerTop", RemoteMidBannerString, bannerView, false);
}
void AdsManager::ShowRemoteBanner() {
  showBanner("ShowRemoteBanner", RemoteBannerString, RemotebannerView, false);
}
void AdsManager::ShowBannerRectangle() {
  showBanner("ShowBannerRectangle", RemoteRecString, rectBannerView, false);
}
void AdsManager::ShowAdmobAdaptiveBannerTop() {
  showBanner("ShowAdmobAdaptiveBannerTop", RemoteAdaptiveBanner, adaptivebannerView, true);
}

void AdsManager::HideAdmobBannerTop() {
  hideBanner("HideAdmobBannerTop", bannerView);
}
void AdsManager::HideAdmobBannerRectangle() {
  hideBanner("HideAdmobBannerRectangle", rectBannerView);
}
void AdsManager::HideAdaptiveBannerTop() {
  hideBanner("HideAdaptiveBannerTop", adaptivebannerView);
}
void AdsManager::HideRemoteBannerTop() {
  hideBanner("HideRemoteBannerTop", RemotebannerView);
}

// Leaves five entries in requests_: its own name, then those of the four hides in the order below.
// A check that compares the list in order depends on that sequence.
void AdsManager::HideAllBannerAds() {
  request("HideAllBannerAds");
  HideRemoteBannerTop();
  HideAdmobBannerTop();
  HideAdmobBannerRectangle();
  HideAdaptiveBannerTop();
}

void AdsManager::DestroyAdmobBannerTop() {
  destroyBanner("DestroyAdmobBannerTop", bannerView);
}
void AdsManager::DestroyRemoteAdmobBannerTop() {
  destroyBanner("DestroyRemoteAdmobBannerTop", RemotebannerView);
}
// The top, remote and rectangle banners have a destroy operation; for the adaptive one the façade
// offers only show and hide.
void AdsManager::DestroyAdmobRectangle() {
  destroyBanner("DestroyAdmobRectangle", rectBannerView);
}

}  // namespace game
