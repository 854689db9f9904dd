// The main menu scene's controller, for now its mode and level choice: the two mode buttons open
// their level page behind the loading panel, and a level button saves the level and loads its
// level scene 3 s later.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/data/type_builder.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace game {

struct IntKey;

class MainMenu : public engine::Component {
  RIGWAY_COMPONENT(MainMenu)
 public:
  static void describe(engine::TypeBuilder<MainMenu>& t);

  static constexpr engine::Vec2 kTruckStart{-916, 130};
  static constexpr engine::Vec2 kTruckEnd{-93, 130};
  static constexpr float kBarStep = 0.01f;  // per frame
  static constexpr double kLoadingWait = 3;

  static engine::Live<MainMenu> Instance;
  engine::Live<engine::GameObject> MainMenuPanel;
  engine::Live<engine::GameObject> Modepanel;
  engine::Live<engine::GameObject> Mode1SimulationLevelPanel;
  engine::Live<engine::GameObject> Mode2StuntLevelPanel;
  engine::Live<engine::GameObject> LevelSelectionPanel;
  engine::Live<engine::GameObject> Topbarpanel;
  engine::Live<engine::GameObject> Loadingpanel;
  engine::Live<engine::Image> fillimage;
  bool startfilling = false;
  engine::Live<engine::RectTransform> truckImage;
  // The truck image moves truckSpeed x 4 canvas units per frame.
  float truckSpeed = 1000;

  void Start() override;
  void Update() override;

  void Mode1Simulationlevel();
  void Mode2Stuntlevel();
  void Loadlevel(int i);
  void Loadlevelmode2(int i);
  void Ads();
  void StartMovingTruck();
  void StopMovingTruck();

 private:
  void MoveTruck();
  void chooseMode(const char* mode);
  void loadLevel(const IntKey& key, int level, int behaviourIndex);
  void setBar(float amount);
  engine::Task Start_Loading_Mode1Simulationlevel();
  engine::Task Start_Loading_Mode2Stuntlevel();
  void finishPageChange();
  engine::Task Start_Loading_Process();
  engine::Task Start_Loading_Process2();
  void loadLevelScene(int scene);

  bool isMoving = false;
};

}  // namespace game
