// The scenario language's words for the ads and the services:
//   ads watch | ads skip | ads close        the full-screen ad on screen plays to its end and
//                                           closes / is closed before its end / is closed
//   push [channel CHANNEL] [data KEY VALUE]... a push message, its data entries in order
//   expect ad interstitial|rewarded|appopen|none
//   expect banner NAME shown|hidden         NAME a banner view of the ad façade
#include <string>

#include "engine/core/world.h"
#include "engine/script/scenario_extensions.h"
#include "game/startup/ads_manager.h"
#include "kits/ads/ad_stage.h"
#include "kits/ads/sandbox_ad_network.h"
#include "kits/backend/stand_in_backend.h"

namespace game {
namespace {

using engine::ScenarioWords;

std::string checkAds(const ScenarioWords& w) {
  if (w.size() == 2 && (w[1] == "watch" || w[1] == "skip" || w[1] == "close")) return {};
  return "expected ads watch|skip|close";
}

std::string runAds(engine::ScenarioContext& s, const engine::ScenarioCommand& c) {
  auto* stage = s.world().service<kits::AdStage>();
  if (!stage || stage->showing() == kits::FullScreenKind::None)
    return "no full-screen ad is on screen";
  if (c.at(1) == "watch")
    stage->playToEnd();
  else
    stage->close();
  return {};
}

std::string checkPush(const ScenarioWords& w) {
  for (std::size_t i = 1; i < w.size();) {
    if (w[i] == "channel" && i + 1 < w.size())
      i += 2;
    else if (w[i] == "data" && i + 2 < w.size())
      i += 3;
    else
      return "expected push [channel CHANNEL] [data KEY VALUE]...";
  }
  return {};
}

// The message arrives at once and reaches the game in the frame this command runs.
std::string runPush(engine::ScenarioContext& s, const engine::ScenarioCommand& c) {
  auto* backend = dynamic_cast<kits::StandInBackend*>(s.world().service<kits::AppBackend>());
  if (!backend) return "this run has no stand-in backend to push through";
  kits::PushMessage message;
  message.from = "scenario";
  for (std::size_t i = 1; i < c.size();) {
    if (c.at(i) == "channel") {
      message.notification = kits::PushNotification{};
      message.notification->android = kits::AndroidNotificationParams{c.at(i + 1)};
      i += 2;
    } else {
      message.data.emplace_back(c.at(i + 1), c.at(i + 2));
      i += 3;
    }
  }
  backend->deliver(std::move(message));
  s.frame();
  return {};
}

std::string checkAd(const ScenarioWords& e) {
  if (e.size() == 2 &&
      (e[1] == "interstitial" || e[1] == "rewarded" || e[1] == "appopen" || e[1] == "none"))
    return {};
  return "expect ad interstitial|rewarded|appopen|none";
}

engine::ExpectOutcome evaluateAd(const engine::ScenarioProbe& p, const ScenarioWords& e) {
  auto* stage = p.world().service<kits::AdStage>();
  std::string showing =
      kits::fullScreenKindName(stage ? stage->showing() : kits::FullScreenKind::None);
  return {showing == e[1], "ad " + e[1], "ad " + showing};
}

constexpr const char* kBannerNames[] = {"bannerView", "RemotebannerView", "adaptivebannerView",
                                        "rectBannerView"};

const std::shared_ptr<kits::BannerView>* bannerOf(AdsManager& ads, const std::string& name) {
  if (name == "bannerView") return &ads.bannerView;
  if (name == "RemotebannerView") return &ads.RemotebannerView;
  if (name == "adaptivebannerView") return &ads.adaptivebannerView;
  if (name == "rectBannerView") return &ads.rectBannerView;
  return nullptr;
}

std::string checkBanner(const ScenarioWords& e) {
  static const char* usage =
      "expect banner bannerView|RemotebannerView|adaptivebannerView|rectBannerView shown|hidden";
  if (e.size() != 3 || (e[2] != "shown" && e[2] != "hidden")) return usage;
  for (const char* name : kBannerNames)
    if (e[1] == name) return {};
  return usage;
}

engine::ExpectOutcome evaluateBanner(const engine::ScenarioProbe&, const ScenarioWords& e) {
  AdsManager* ads = AdsManager::instance.get();
  const auto* view = ads ? bannerOf(*ads, e[1]) : nullptr;
  bool shown = view && *view && (*view)->visible();
  return {shown == (e[2] == "shown"), "banner " + e[1] + " " + e[2],
          "banner " + e[1] + (shown ? " shown" : " hidden")};
}

}  // namespace
}  // namespace game

RIGWAY_SCENARIO_COMMAND("ads", game::checkAds, game::runAds)
RIGWAY_SCENARIO_COMMAND("push", game::checkPush, game::runPush)
RIGWAY_SCENARIO_EXPECTATION("ad", game::checkAd, game::evaluateAd)
RIGWAY_SCENARIO_EXPECTATION("banner", game::checkBanner, game::evaluateBanner)
