// The menu's promotion panels: rate the game, read the privacy policy, see the maker's other
// games. Each opens modal over the main page; its confirm button opens the outside page (after a
// network test), its decline button only closes it. Also the add-coins button's banner hooks.
#include "engine/core/world.h"
#include "engine/device/device.h"
#include "game/menu/main_menu.h"
#include "game/platform/platform_calls.h"
#include "game/refs/scene_refs.h"
#include "game/settings/outside_pages.h"
#include "game/startup/ads_manager.h"
#include "game/startup/no_internet_notice.h"

namespace game {
namespace {

void openPage(engine::World& world, const std::string& url) {
  if (auto* device = platform::device(world)) device->openUrl(url);
}

}  // namespace

bool MainMenu::networkOrNotice() {
  if (platform::networkReachable(world())) return true;
  if (NoInternetonnection)
    setShown(NoInternetonnection, true);
  else
    NoInternetNotice::show(world());
  return false;
}

// Opening a panel: the top bar goes, the rectangle and top banners come, the adaptive one goes.
void MainMenu::openPanel(const ObjectRef& panel) {
  setShown(Topbarpanel, false);
  setShown(panel, true);
  AdsManager& ads = AdsManager::Instance(world());
  ads.ShowBannerRectangle();
  ads.ShowBannerTop();
  ads.HideAdaptiveBannerTop();
}

void MainMenu::closePanelBanners(bool adaptiveFirst) {
  AdsManager& ads = AdsManager::Instance(world());
  if (adaptiveFirst) ads.ShowAdmobAdaptiveBannerTop();
  ads.HideAdmobBannerRectangle();
  ads.HideAdmobBannerTop();
  if (!adaptiveFirst) ads.ShowAdmobAdaptiveBannerTop();
}

void MainMenu::RateUsBTN() {
  openPanel(Rateuspanel);
}

void MainMenu::RateusNO() {
  setShown(Topbarpanel, true);
  setShown(Rateuspanel, false);
  closePanelBanners();
}

void MainMenu::Rateus() {
  if (!networkOrNotice()) return;
  openPage(world(), outsidePages(world()).storePage);
  setShown(Rateuspanel, false);
  setShown(Topbarpanel, true);
  AdsManager& ads = AdsManager::Instance(world());
  ads.HideAdmobBannerRectangle();
  ads.HideAdmobBannerTop();
}

void MainMenu::PrivacyBtn() {
  openPanel(PrivacyPolicyPanel);
}

void MainMenu::NoPrivacyBtn() {
  setShown(PrivacyPolicyPanel, false);
  setShown(Topbarpanel, true);
  closePanelBanners();
}

void MainMenu::privacypolicy() {
  if (!networkOrNotice()) return;
  openPage(world(), outsidePages(world()).privacyPolicy);
  setShown(PrivacyPolicyPanel, false);
  setShown(Topbarpanel, true);
  closePanelBanners(true);
}

void MainMenu::MoreGamesBtn() {
  openPanel(MoreGamespanel);
}

void MainMenu::MoreGamesNo() {
  setShown(MoreGamespanel, false);
  setShown(MainMenuPanel, true);
  setShown(Topbarpanel, true);
  closePanelBanners();
}

void MainMenu::Moregames() {
  if (!networkOrNotice()) return;
  openPage(world(), outsidePages(world()).developerPage);
  setShown(MoreGamespanel, false);
  setShown(MainMenuPanel, true);
  setShown(Topbarpanel, true);
  closePanelBanners(true);
}

void MainMenu::Addcoins() {
  AdsManager::Instance(world()).HideAdaptiveBannerTop();
}

void MainMenu::BackAddcoins() {
  AdsManager::Instance(world()).ShowAdmobAdaptiveBannerTop();
}

}  // namespace game
