// The main menu's shell, played in the shipped menu scene: the start-up, the coin labels, the
// play button's way to the garage, the back button on every page and the quit confirmation.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/device/device.h"
#include "engine/store/store.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/garage/garage_controller.h"
#include "game/menu/main_menu.h"
#include "game/menu/menu_fixture.h"

namespace menu_test {
namespace {

using Strings = std::vector<std::string>;

TEST_F(MenuTest, ANewPlayerStartsWithAThousandCoinsInBothLabels) {
  launchMenu();
  // The constructor gives each test a fresh memory store without a coins key, so the thousand
  // comes from the start-up.
  EXPECT_EQ(store().getInt("coins"), 1000);
  EXPECT_EQ(menu().cointext->text(), "1000");
  EXPECT_EQ(menu().cointext1->text(), "1000");
  EXPECT_EQ(world().timeScale(), 1);
  EXPECT_FALSE(menu().startfilling);
  EXPECT_EQ(menu().truckImage->anchoredPosition(), (engine::Vec2{-916, 130}));
  // Only the first request is pinned down; what the start-up asks for after it is left open.
  EXPECT_EQ(adRequests().front(), "ShowAdmobAdaptiveBannerTop");
  // The main page is the one page open; the start-up opens none of its own.
  EXPECT_TRUE(open(menu().MainMenuPanel));
  // The array holds pointers to the menu's references, so the loop reads each one in place and an
  // unset one throws in open().
  for (auto* page : {&menu().Garagepanel, &menu().Modepanel, &menu().Loadingpanel,
                     &menu().Cancelpanel, &menu().Settingpanel})
    EXPECT_FALSE(open(*page));
}

TEST_F(MenuTest, ABalanceChangedElsewhereShowsWithinOneFrame) {
  store().setInt("coins", 250);
  launchMenu();
  EXPECT_EQ(menu().cointext->text(), "250");
  // The balance changes in the store without a call to the menu, so one frame is enough only if
  // the labels are refreshed from the store as frames run.
  store().setInt("coins", 750);
  frames(1);
  EXPECT_EQ(menu().cointext->text(), "750");
  EXPECT_EQ(menu().cointext1->text(), "750");
}

TEST_F(MenuTest, CoinsThatAreNotANumberShowAsNoneAndTheMenuStillWorks) {
  store().setString("coins", "lots");
  launchMenu();
  EXPECT_EQ(menu().cointext->text(), "0");
  // The text that cannot be read as a number counts as zero coins on the label but stays in the
  // store as it was.
  EXPECT_EQ(store().getString("coins"), "lots");
  menu().Play();
  // The garage opens three seconds after Play; the extra tenth puts the check clearly past that
  // moment.
  runFor(3.1);
  EXPECT_TRUE(open(menu().Garagepanel));
}

TEST_F(MenuTest, PlayOpensTheGarageBehindTheLoadingPanel) {
  launchMenu();
  // Drops the start-up's requests, so both lists below begin with those of Play.
  clearAds();
  menu().Play();
  EXPECT_FALSE(open(menu().MainMenuPanel));
  EXPECT_TRUE(open(menu().Loadingpanel));
  EXPECT_FALSE(open(menu().Topbarpanel));
  EXPECT_TRUE(menu().startfilling);
  EXPECT_EQ(adRequests(),
            (Strings{"ShowBannerRectangle", "ShowBannerTop", "HideAdaptiveBannerTop"}));
  // Ten frames at 0.01 each fill the bar to 0.1, about a sixth of a second into the three-second
  // wait, so the garage must still be closed.
  frames(10);
  EXPECT_NEAR(menu().fillimage->fillAmount(), 0.1, 1e-4);
  EXPECT_FALSE(open(menu().Garagepanel));
  // The garage trucks have been turned some other way meanwhile; opening faces them to 176.
  for (auto& car : garage().Cars)
    car->transform().setLocalEulerAngles({0, 30, 0});
  // Together with the ten frames above this makes about 3.17 seconds, enough to pass the moment
  // when the garage replaces the panel.
  runFor(3);
  EXPECT_TRUE(open(menu().Garagepanel));
  EXPECT_FALSE(open(menu().Loadingpanel));
  EXPECT_TRUE(open(menu().Topbarpanel));
  EXPECT_FALSE(menu().startfilling);
  EXPECT_EQ(menu().fillimage->fillAmount(), 0);
  // The trucks were left at 30 degrees, so 176 can only come from the opening of the garage.
  for (auto& car : garage().Cars)
    EXPECT_NEAR(car->transform().eulerAngles().y, 176, 1e-3);
  // Nothing was cleared since Play, so its three requests come first and the three made on opening
  // the garage follow.
  EXPECT_EQ(adRequests(), (Strings{"ShowBannerRectangle", "ShowBannerTop", "HideAdaptiveBannerTop",
                                   "ShowAdmobAdaptiveBannerTop", "HideAdmobBannerRectangle",
                                   "HideAdmobBannerTop"}));
}

TEST_F(MenuTest, TheTruckImageRidesTheBarWhileTheLoadingPanelIsUp) {
  launchMenu();
  menu().truckSpeed = 2;  // slow enough to watch it ride: 8 units a frame
  float step = menu().truckSpeed * 4;
  menu().Play();
  // One step of 8 takes the image from -916 to -908.
  frames(1);
  EXPECT_NEAR(menu().truckImage->anchoredPosition().x, -916 + step, 1e-3);
  // From -908 there are 815 units left, which take 102 steps of 8. Without a stop the last step
  // would land on -92, so the exact -93 shows that the image is held at the end.
  frames(200);
  EXPECT_EQ(menu().truckImage->anchoredPosition(), (engine::Vec2{-93, 130}));
  runFor(3);  // the garage opens, the panel goes and the truck stops
  // Put back at the start by hand, the image would leave it on the next frame if it were still
  // being moved.
  menu().truckImage->setAnchoredPosition({-916, 130});
  frames(1);
  EXPECT_EQ(menu().truckImage->anchoredPosition(), (engine::Vec2{-916, 130}));
  // At the default speed the image arrives in one step.
  menu().truckSpeed = 1000;
  menu().StartMovingTruck();
  // One step is now 4000 units, far more than the 823 of the whole ride.
  frames(1);
  EXPECT_EQ(menu().truckImage->anchoredPosition(), (engine::Vec2{-93, 130}));
}

// Which page is open before the back button, and what it should show and hide.
struct BackCase {
  // The name becomes part of the test's name through NamedCase, so it may hold only letters,
  // digits and underscores.
  const char* name;
  Strings open;  // BackbtnPanels entries, by index: "0".."4"
  Strings shownAfter;
  Strings hiddenAfter;
};

class BackButton : public MenuTest, public ::testing::WithParamInterface<BackCase> {
 protected:
  // Turns a word of the table into an object: a single character is a digit that indexes
  // BackbtnPanels, so "3" gives entry 3, and longer words are names of menu members. An unknown
  // word throws, so a misspelt row fails instead of checking nothing.
  engine::GameObject* named(const std::string& what) {
    game::MainMenu& m = menu();
    if (what.size() == 1) return m.BackbtnPanels.at(static_cast<std::size_t>(what[0] - '0')).get();
    if (what == "Cancelpanel") return m.Cancelpanel.get();
    if (what == "Topbarpanel") return m.Topbarpanel.get();
    if (what == "MainMenuText") return m.MainMenuText.get();
    if (what == "GarageText") return m.GarageText.get();
    if (what == "ModeText") return m.ModeText.get();
    if (what == "LevelsText") return m.LevelsText.get();
    if (what == "LevelsText2") return m.LevelsText2.get();
    throw std::runtime_error("unknown object " + what);
  }
};

TEST_P(BackButton, GoesBackOnePageFromTheFirstOpenEntry) {
  const BackCase& c = GetParam();
  launchMenu();
  // The launch leaves the main page open, so all five entries are closed first and only those of
  // the case are opened.
  for (int i = 0; i < 5; ++i)
    menu().BackbtnPanels[static_cast<std::size_t>(i)]->setActive(false);
  for (const auto& e : c.open)
    named(e)->setActive(true);
  // The labels are switched on beforehand, so one found hidden afterwards was hidden by the back
  // button, and one expected to stay was left alone.
  named("LevelsText")->setActive(true);
  named("LevelsText2")->setActive(true);
  named("GarageText")->setActive(true);
  clearAds();
  menu().Backbtn();
  // Checked with activeSelf, since the flag that the back button sets counts here, whatever the
  // state of the parents.
  for (const auto& e : c.shownAfter)
    EXPECT_TRUE(named(e)->activeSelf()) << e;
  for (const auto& e : c.hiddenAfter)
    EXPECT_FALSE(named(e)->activeSelf()) << e;
  // Entry 0 is the main page, where the back button asks about quitting. The test for an empty
  // list comes first, because front() needs an element.
  bool mainPage = !c.open.empty() && c.open.front() == "0";
  // Only the quit question asks for banners; going back between pages must make no request.
  EXPECT_EQ(adRequests(),
            mainPage ? (Strings{"HideAdaptiveBannerTop", "ShowBannerRectangle", "ShowBannerTop"})
                     : Strings{});
}

// The two level pages differ in one label: going back from entry 3 leaves GarageText on, while
// entry 4 switches it off.
INSTANTIATE_TEST_SUITE_P(
    Pages, BackButton,
    ::testing::Values(
        BackCase{"MainPageAsksToQuit", {"0"}, {"0", "Cancelpanel"}, {"Topbarpanel"}},
        BackCase{"GarageToMain", {"1"}, {"0", "MainMenuText"}, {"1", "GarageText"}},
        BackCase{"ModeToGarage", {"2"}, {"1", "GarageText"}, {"2", "ModeText"}},
        BackCase{"Mode1LevelsToModes",
                 {"3"},
                 {"2", "ModeText", "GarageText"},
                 {"3", "LevelsText", "LevelsText2"}},
        BackCase{"Mode2LevelsToModes",
                 {"4"},
                 {"2", "ModeText"},
                 {"4", "LevelsText", "LevelsText2", "GarageText"}},
        // The garage is tested before the mode page: only the garage page moves.
        BackCase{"GarageBeforeMode", {"1", "2"}, {"0", "2"}, {"1"}},
        BackCase{"NothingOpenDoesNothing", {}, {"LevelsText", "GarageText"}, {"0", "Cancelpanel"}}),
    NamedCase{});

TEST_F(MenuTest, TheQuitConfirmationBothWays) {
  launchMenu();
  // The main page is open right after the launch, so the back button leads straight to the quit
  // question.
  menu().Backbtn();
  EXPECT_TRUE(open(menu().Cancelpanel));
  EXPECT_TRUE(open(menu().MainMenuPanel));  // the main page stays under the confirmation
  clearAds();
  menu().No();
  EXPECT_FALSE(open(menu().Cancelpanel));
  EXPECT_TRUE(open(menu().MainMenuPanel));
  EXPECT_TRUE(open(menu().Topbarpanel));
  // The request order when the question is declined: the adaptive banner is shown first, then the
  // other two are hidden.
  EXPECT_EQ(adRequests(), (Strings{"ShowAdmobAdaptiveBannerTop", "HideAdmobBannerRectangle",
                                   "HideAdmobBannerTop"}));
  clearAds();
  // Unlike the back button, Leave takes the main page away under the question and makes no banner
  // request. It only asks; the quit must not be requested until Yes.
  menu().Leave();
  EXPECT_FALSE(open(menu().MainMenuPanel));
  EXPECT_TRUE(open(menu().Cancelpanel));
  EXPECT_TRUE(adRequests().empty());
  EXPECT_FALSE(runtime.device().quitRequested());
  menu().Yes();
  // The device only records the request, so the test process goes on and can check it.
  EXPECT_TRUE(runtime.device().quitRequested());
}

TEST_F(MenuTest, TheNoticeAndRewardOperationsTouchOnlyTheirPanels) {
  launchMenu();
  // The notice and the hidden main page are set up by hand, so Mainmenu has to change both back.
  menu().NotEnoughCoins->setActive(true);
  menu().MainMenuPanel->setActive(false);
  menu().Mainmenu();
  EXPECT_FALSE(open(menu().NotEnoughCoins));
  EXPECT_TRUE(open(menu().MainMenuPanel));
  // Cleared after Mainmenu, so the last check covers only DailyReward and NoIntBack, which must
  // not touch the banners.
  clearAds();
  menu().DailyReward();
  EXPECT_TRUE(open(menu().Rewardpanel));
  EXPECT_FALSE(open(menu().Topbarpanel));
  menu().NoInternetonnection->setActive(true);
  menu().NoIntBack();
  EXPECT_FALSE(menu().NoInternetonnection->activeSelf());
  EXPECT_TRUE(adRequests().empty());
}

}  // namespace
}  // namespace menu_test
