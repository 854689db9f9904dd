// The rate-us, privacy and more-games panels of the shipped menu, online and offline, and the
// add-coins button's banner hooks.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/device/device.h"
#include "game/menu/main_menu.h"
#include "game/menu/menu_fixture.h"
#include "game/settings/outside_pages.h"

namespace menu_test {
namespace {

using Strings = std::vector<std::string>;
using Op = void (game::MainMenu::*)();
// Requests are compared as ordered lists, so the order of the names here matters as much as the
// names.
const Strings kOpenBanners{"ShowBannerRectangle", "ShowBannerTop", "HideAdaptiveBannerTop"};
const Strings kDeclineBanners{"HideAdmobBannerRectangle", "HideAdmobBannerTop",
                              "ShowAdmobAdaptiveBannerTop"};

// The member pointers let the same three tests drive each panel: open, decline and confirm are
// operations of the menu, panel and page say which object and which address belong to them.
struct PanelCase {
  const char* name;
  Op open, decline, confirm;
  game::MainMenu::ObjectRef game::MainMenu::*panel;
  std::string game::OutsidePages::*page;
  Strings confirmBanners;
  bool showsMainPage;  // whether closing the panel shows the main page again
};

class PromotionPanel : public MenuTest, public ::testing::WithParamInterface<PanelCase> {
 protected:
  // GoogleTest calls this after the constructor and before the test body. Clearing the requests
  // last drops those of the start-up, so the lists compared later hold only what the panel's own
  // operations asked for.
  void SetUp() override {
    launchMenu();
    menu().MainMenuPanel->setActive(false);  // to see which close shows it again
    clearAds();
  }
  // The inner parentheses are needed because unary * binds tighter than .*, and the member must be
  // picked before it is dereferenced.
  engine::GameObject& panel() { return *(menu().*GetParam().panel); }
  std::string address() { return game::outsidePages(world()).*GetParam().page; }
};

TEST_P(PromotionPanel, OpensModalAndDeclineOnlyClosesIt) {
  const PanelCase& c = GetParam();
  (menu().*c.open)();
  EXPECT_TRUE(panel().activeSelf());
  EXPECT_FALSE(menu().Topbarpanel->activeSelf());
  EXPECT_FALSE(menu().MainMenuPanel->activeSelf());
  EXPECT_EQ(adRequests(), kOpenBanners);
  // Without this the second comparison would also contain the three requests made on opening.
  clearAds();
  (menu().*c.decline)();
  EXPECT_FALSE(panel().activeSelf());
  EXPECT_TRUE(menu().Topbarpanel->activeSelf());
  // The main page was hidden in SetUp, so it is active here only if the decline itself showed it,
  // which the table expects of MoreGames alone.
  EXPECT_EQ(menu().MainMenuPanel->activeSelf(), c.showsMainPage);
  EXPECT_EQ(adRequests(), kDeclineBanners);
  EXPECT_TRUE(opened.empty());
}

TEST_P(PromotionPanel, ConfirmOnlineOpensTheOutsidePage) {
  const PanelCase& c = GetParam();
  (menu().*c.open)();
  clearAds();
  (menu().*c.confirm)();
  // Comparing the whole list also proves that the page was opened just once.
  EXPECT_EQ(opened, (Strings{address()}));
  EXPECT_FALSE(panel().activeSelf());
  EXPECT_TRUE(menu().Topbarpanel->activeSelf());
  EXPECT_EQ(menu().MainMenuPanel->activeSelf(), c.showsMainPage);
  // Confirming has a list of its own in each row: Privacy and MoreGames ask for the adaptive
  // banner first, while declining asks for it last.
  EXPECT_EQ(adRequests(), c.confirmBanners);
}

TEST_P(PromotionPanel, ConfirmOfflineShowsTheNoticeAndLeavesThePanelOpen) {
  const PanelCase& c = GetParam();
  // The fixture forces the network on, so it has to be switched off before the confirm.
  runtime.device().forceNetwork(false);
  (menu().*c.open)();
  clearAds();
  (menu().*c.confirm)();
  // Checked through the hierarchy, because the player must really see the notice and an inactive
  // parent would hide it.
  EXPECT_TRUE(menu().NoInternetonnection->activeInHierarchy());
  EXPECT_TRUE(panel().activeSelf());
  EXPECT_FALSE(menu().Topbarpanel->activeSelf());
  EXPECT_TRUE(opened.empty());
  // A confirm that cannot go through must leave the banners as the opening set them.
  EXPECT_TRUE(adRequests().empty());
  // Dismissing the notice returns the player to the panel, which can then be confirmed again or
  // declined.
  menu().NoIntBack();
  EXPECT_FALSE(menu().NoInternetonnection->activeSelf());
  EXPECT_TRUE(panel().activeSelf());
}

// Each row gives the open, decline and confirm operations, the panel, the page, the banners after
// confirming and whether closing shows the main page.
INSTANTIATE_TEST_SUITE_P(
    Panels, PromotionPanel,
    ::testing::Values(
        PanelCase{"RateUs",
                  &game::MainMenu::RateUsBTN,
                  &game::MainMenu::RateusNO,
                  &game::MainMenu::Rateus,
                  &game::MainMenu::Rateuspanel,
                  &game::OutsidePages::storePage,
                  // The adaptive banner stays hidden after rating.
                  {"HideAdmobBannerRectangle", "HideAdmobBannerTop"},
                  false},
        PanelCase{"Privacy",
                  &game::MainMenu::PrivacyBtn,
                  &game::MainMenu::NoPrivacyBtn,
                  &game::MainMenu::privacypolicy,
                  &game::MainMenu::PrivacyPolicyPanel,
                  &game::OutsidePages::privacyPolicy,
                  {"ShowAdmobAdaptiveBannerTop", "HideAdmobBannerRectangle", "HideAdmobBannerTop"},
                  false},
        PanelCase{"MoreGames",
                  &game::MainMenu::MoreGamesBtn,
                  &game::MainMenu::MoreGamesNo,
                  &game::MainMenu::Moregames,
                  &game::MainMenu::MoreGamespanel,
                  &game::OutsidePages::developerPage,
                  {"ShowAdmobAdaptiveBannerTop", "HideAdmobBannerRectangle", "HideAdmobBannerTop"},
                  true}),
    NamedCase{});

TEST_F(MenuTest, TheAddCoinsHooksSwitchOnlyTheAdaptiveBanner) {
  launchMenu();
  clearAds();
  menu().Addcoins();
  menu().BackAddcoins();
  // One request from each call, in call order; the rectangle and top banners must not appear.
  EXPECT_EQ(adRequests(), (Strings{"HideAdaptiveBannerTop", "ShowAdmobAdaptiveBannerTop"}));
}

}  // namespace
}  // namespace menu_test
