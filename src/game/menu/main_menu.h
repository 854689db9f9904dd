// The main menu scene's controller. It owns the menu's pages and panels, the top bar with the two
// coin labels and the page titles, and the loading panel with its sliding truck; the menu's
// buttons call its operations by name. The main page leads through the garage and the mode page
// to a level page, each forward step behind the loading panel for 3 s; the on-screen back button
// goes back one page, or asks whether to quit on the main page. The device's back key is read
// nowhere in the menu.
//
// The operations live in four files by what they serve: main_menu.cpp (start-up, frame step,
// pages, quit confirmation), main_menu_levels.cpp (modes, level marks, level loads),
// main_menu_settings.cpp (volumes, control scheme) and main_menu_promotions.cpp (rate-us,
// privacy, more games, coins offer).
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/data/type_builder.h"

namespace engine {
class Image;
class RectTransform;
class ScrollView;
class Slider;
class Text;
}  // namespace engine

namespace game {

struct IntKey;

class MainMenu : public engine::Component {
  RIGWAY_COMPONENT(MainMenu)
 public:
  static void describe(engine::TypeBuilder<MainMenu>& t);

  using ObjectRef = engine::Live<engine::GameObject>;
  using ObjectList = std::vector<ObjectRef>;

  static constexpr engine::Vec2 kTruckStart{-916, 130};
  static constexpr engine::Vec2 kTruckEnd{-93, 130};
  static constexpr float kBarStep = 0.01f;  // per frame
  static constexpr double kLoadingWait = 3;
  static constexpr int kNewPlayerCoins = 1000;
  // The level lists move this far left for each completed level shown.
  static constexpr float kLevelSpacing = 390;
  // The garage faces its trucks this way (degrees about the vertical) when it opens.
  static constexpr float kGarageYaw = 176;

  static engine::Live<MainMenu> Instance;
  ObjectRef MainMenuPanel;
  ObjectRef Modepanel;
  ObjectRef Mode1SimulationLevelPanel;
  ObjectRef Mode2StuntLevelPanel;
  ObjectRef Cancelpanel;
  ObjectRef Settingpanel;
  ObjectRef Topbarpanel;
  ObjectRef NoInternetonnection;
  ObjectRef Rateuspanel;
  ObjectRef PrivacyPolicyPanel;
  ObjectRef MoreGamespanel;
  ObjectRef Garagepanel;
  ObjectRef LevelSelectionPanel;
  ObjectRef Loadingpanel;
  ObjectRef NotEnoughCoins;
  ObjectRef Rewardpanel;
  engine::Live<engine::Text> cointext;
  engine::Live<engine::Text> cointext1;
  engine::Live<engine::Image> fillimage;
  bool startfilling = false;
  ObjectList LockLevelBtn, CurrentLevelBtn, LastLevelBtn;
  ObjectList LockLevelBtnmode2, CurrentLevelBtnmode2, LastLevelBtnmode2;
  // Main page, garage page, mode page, mode-1 level page, mode-2 level page: the back button
  // acts on the first of them that is open.
  ObjectList BackbtnPanels;
  engine::Live<engine::Slider> musicSlider;
  engine::Live<engine::Slider> soundSlider;
  engine::Live<engine::RectTransform> truckImage;
  // The truck image moves truckSpeed x 4 canvas units per frame.
  float truckSpeed = 1000;
  ObjectRef MainMenuText, GarageText, ModeText, LevelsText, LevelsText2;
  engine::Live<engine::ScrollView> scrollbar;
  engine::Live<engine::ScrollView> scrollbar2;

  void Start() override;
  void Update() override;

  // Pages, quit confirmation, notices.
  void Updatecoins();
  void Play();
  void Backbtn();
  void Leave();
  void Yes();
  void No();
  void Mainmenu();
  void NoIntBack();
  void DailyReward();
  void StartMovingTruck();
  void StopMovingTruck();

  // Modes and levels.
  void Mode1Simulationlevel();
  void Mode2Stuntlevel();
  void CottonMode2level();
  void Loadlevel(int i);
  void Loadlevelmode2(int i);
  void Ads();

  // Settings.
  void Setting();
  void SettingSave();
  void SetMusicVolume();
  void SetSoundVolume();
  void SteeringControl();
  void TiltControl();
  void UIBtnsControl();

  // Promotion panels.
  void RateUsBTN();
  void RateusNO();
  void Rateus();
  void PrivacyBtn();
  void NoPrivacyBtn();
  void privacypolicy();
  void MoreGamesBtn();
  void MoreGamesNo();
  void Moregames();
  void Addcoins();
  void BackAddcoins();

 private:
  void MoveTruck();
  void useKeptNotice();
  void showLoading();
  void setBar(float amount);
  void turnGarageTrucks();
  engine::Task Start_Loading_Modepanel();

  // Level pages.
  struct LevelMarks {
    const ObjectList& lock;
    const ObjectList& current;
    const ObjectList& last;
    engine::ScrollView* list;
  };
  void markLevels(int unlocked, const LevelMarks& marks);
  void chooseMode(const char* mode);
  void finishPageChange();
  engine::Task Start_Loading_Mode1Simulationlevel();
  engine::Task Start_Loading_Mode2Stuntlevel();
  engine::Task Start_Loading_Mode2level();
  void loadLevel(const IntKey& key, int level, int behaviourIndex);
  engine::Task Start_Loading_Process();
  engine::Task Start_Loading_Process2();
  void loadLevelScene(int scene);

  // Promotion panels: false, with the notice shown, when there is no network.
  bool networkOrNotice();
  void openPanel(const ObjectRef& panel);
  // Back from a panel: the rectangle and top banners go, the adaptive one comes back. The pages
  // ask the ad façade in one of two orders, kept as they are, since the façade records each call.
  void closePanelBanners(bool adaptiveFirst = false);

  bool isMoving = false;
};

}  // namespace game
