// The menu's mode and level buttons: the choice saved, the loading panel and the level scene.
#include <ostream>
#include <stdexcept>

#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/menu/main_menu.h"
#include "game/startup/ads_manager.h"
#include "game/support/game_fixture.h"
#include "game/support/param_name.h"
#include "kits/vehicle/vehicle_settings.h"

namespace game_test {
namespace {

class Menu : public GameTest {
 protected:
  // The first frame runs here, so each test body meets a menu whose components have started.
  Menu() {
    launch(kMenuScene);
    frames(1);
  }
  game::MainMenu& menu() {
    auto* m = world->findFirst<game::MainMenu>(true);
    // Throwing ends the test with a readable message instead of using a null pointer.
    if (!m) throw std::runtime_error("no main menu in this scene");
    return *m;
  }
};

// One row of the table: mode2 picks the method to call and the key to check, while scene and
// behaviour are the results expected.
struct LevelButton {
  bool mode2;
  int level;
  int scene;
  int behaviour;
};
// GoogleTest finds this overload by its name and argument type and uses it to print the parameter
// in messages.
void PrintTo(const LevelButton& c, std::ostream* os) {
  *os << (c.mode2 ? "mode 2" : "mode 1") << " level " << c.level;
}

class LevelButtons : public Menu, public ::testing::WithParamInterface<LevelButton> {};

TEST_P(LevelButtons, SaveTheLevelAndLoadItsSceneThreeSecondsLater) {
  const LevelButton& b = GetParam();
  // The control scheme and the time counter start at values other than the expected ones, so the
  // checks below prove that the call wrote them.
  kits::vehicleSettings(*world).controlScheme = kits::ControlScheme::GyroTilt;
  store->setInt("timecounter", 5);
  game::AdsManager::Instance(*world).clearRequests();
  if (b.mode2)
    menu().Loadlevelmode2(b.level);
  else
    menu().Loadlevel(b.level);
  EXPECT_EQ(getInt(b.mode2 ? "selectedlevelmode2" : "selectedlevelmode1"), b.level);
  EXPECT_EQ(getInt("timecounter"), 0);
  EXPECT_EQ(kits::vehicleSettings(*world).controlScheme, kits::ControlScheme::SteeringWheel);
  EXPECT_EQ(kits::vehicleSettings(*world).behaviourIndex, b.behaviour);
  EXPECT_EQ(kits::vehicleSettings(*world).maxCrashSoundVolume, 4);
  EXPECT_TRUE(shown(*menu().Loadingpanel));
  EXPECT_FALSE(shown(*menu().Topbarpanel));
  // No frame has run since the call, so the image still stands at the left end of its ride.
  EXPECT_EQ(menu().truckImage->anchoredPosition(), (engine::Vec2{-916, 130}));
  // The banner requests are complete soon after the first second, well before the scene changes.
  runFor(1.05);
  EXPECT_EQ(adRequests(), (std::vector<std::string>{"HideAdaptiveBannerTop", "ShowBannerRectangle",
                                                    "ShowBannerTop", "ShowInterstitial"}));
  // 1.05 and 1.9 seconds make 2.95, so the menu must still be there; the three frames that follow
  // reach the load.
  runFor(1.9);
  EXPECT_EQ(world->currentBuildIndex(), kMenuScene);
  frames(3);
  EXPECT_EQ(world->currentBuildIndex(), b.scene);
}

INSTANTIATE_TEST_SUITE_P(Buttons, LevelButtons,
                         ::testing::Values(LevelButton{false, 2, kMode1Scene, 0},
                                           LevelButton{true, 0, kMode2Scene, 3}),
                         PrintedName{});

TEST_F(Menu, ModeButtonOpensItsLevelPageAfterTheLoadingPanel) {
  menu().Mode2Stuntlevel();
  EXPECT_EQ(store->getString("GameMode"), "Mode2");
  EXPECT_TRUE(shown(*menu().Loadingpanel));
  // The bar gains 0.01 a frame, so ten frames fill it to 0.1.
  frames(10);
  EXPECT_NEAR(menu().fillimage->fillAmount(), 0.1, 1e-4);
  runFor(3);
  EXPECT_TRUE(shown(*menu().Mode2StuntLevelPanel));
  EXPECT_FALSE(shown(*menu().Modepanel));
  EXPECT_FALSE(shown(*menu().Loadingpanel));
  EXPECT_TRUE(shown(*menu().Topbarpanel));
  EXPECT_FALSE(menu().startfilling);
  EXPECT_EQ(menu().fillimage->fillAmount(), 0);
  EXPECT_EQ(world->currentBuildIndex(), kMenuScene);
}

TEST_F(Menu, TruckImageMovesTruckSpeedTimesFourPerFrame) {
  menu().Mode1Simulationlevel();
  menu().truckSpeed = 50;
  menu().StartMovingTruck();
  // A speed of 50 moves the image 200 units a frame, so two frames take it from -916 to -516.
  frames(2);
  EXPECT_NEAR(menu().truckImage->anchoredPosition().x, -916 + 400, 1e-3);
  // 4000 units in one frame would pass the end of the ride, so the image has to stop exactly at
  // -93.
  menu().truckSpeed = 1000;
  frames(1);
  EXPECT_EQ(menu().truckImage->anchoredPosition(), (engine::Vec2{-93, 130}));
}

}  // namespace
}  // namespace game_test
