#include "game/startup/ads_manager.h"

#include "engine/core/world.h"
#include "kits/remoteconfig/remote_config.h"

namespace game {

RIGWAY_REGISTER_COMPONENT(AdsManager)

engine::Live<AdsManager> AdsManager::instance;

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
  t.field("LevelCompleteAdCount", &AdsManager::LevelCompleteAdCount);
  t.field("RemoteMidBannerString", &AdsManager::RemoteMidBannerString);
  t.field("RemoteBannerString", &AdsManager::RemoteBannerString);
  t.field("RemoteRecString", &AdsManager::RemoteRecString);
  t.field("RemoteAdaptiveBanner", &AdsManager::RemoteAdaptiveBanner);
  t.field("RemoteIntersString", &AdsManager::RemoteIntersString);
  t.field("rewardType", &AdsManager::rewardType);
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
}

AdsManager& AdsManager::Instance(engine::World& world) {
  if (!instance) {
    engine::GameObject& object = world.createObject("AdsManager");
    world.dontDestroyOnLoad(object);
    instance = &object.addComponent<AdsManager>();
  }
  return *instance;
}

int AdsManager::memoryPressure() const {
  auto* config = world().service<kits::RemoteConfig>();
  return config ? config->memoryPressure() : 0;
}

bool AdsManager::request(const char* operation) {
  requests_.emplace_back(operation);
  return isInitialized;
}

// What each request does once the façade is initialised belongs to the ad networks; until then
// a request is only recorded.
void AdsManager::ShowBannerTop() {
  request("ShowBannerTop");
}
void AdsManager::ShowBannerRectangle() {
  request("ShowBannerRectangle");
}
void AdsManager::ShowAdmobAdaptiveBannerTop() {
  request("ShowAdmobAdaptiveBannerTop");
}
void AdsManager::ShowRemoteBanner() {
  request("ShowRemoteBanner");
}
void AdsManager::HideAdmobBannerTop() {
  request("HideAdmobBannerTop");
}
void AdsManager::HideAdmobBannerRectangle() {
  request("HideAdmobBannerRectangle");
}
void AdsManager::HideAdaptiveBannerTop() {
  request("HideAdaptiveBannerTop");
}
void AdsManager::HideRemoteBannerTop() {
  request("HideRemoteBannerTop");
}

void AdsManager::HideAllBannerAds() {
  request("HideAllBannerAds");
  HideRemoteBannerTop();
  HideAdmobBannerTop();
  HideAdmobBannerRectangle();
  HideAdaptiveBannerTop();
}

void AdsManager::DestroyAdmobBannerTop() {
  request("DestroyAdmobBannerTop");
}
void AdsManager::DestroyRemoteAdmobBannerTop() {
  request("DestroyRemoteAdmobBannerTop");
}
void AdsManager::DestroyAdmobRectangle() {
  request("DestroyAdmobRectangle");
}
void AdsManager::ShowInterstitial() {
  request("ShowInterstitial");
}

void AdsManager::ShowRewardBasedVideo(int myrewardType) {
  // The grant reads the type later, when the video completes, so it is kept even before the
  // façade can show anything.
  rewardType = myrewardType;
  request("ShowRewardBasedVideo");
}

}  // namespace game
