// The HUD controller of a level scene: the level clock (150 s in mode 1 once the instruction is
// shown, 121 s in mode 2 around the countdown), the time-out, the truck image on the loading bar,
// and every way out of the level: pause, restart, main menu, next level and the level skip, each
// behind the loading panel for 3 s.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/data/type_builder.h"
#include "game/level/level_hud.h"

namespace engine {
class AudioSource;
class Image;
class RectTransform;
class Slider;
class Text;
}  // namespace engine

namespace game {

struct IntKey;

class UIController : public engine::Component, public LevelHud {
  RIGWAY_COMPONENT(UIController)
 public:
  static void describe(engine::TypeBuilder<UIController>& t);

  static constexpr float kMode1Time = 150;
  static constexpr float kMode2Time = 121;
  static constexpr float kBarStart = 0.12f;
  static constexpr float kBarStep = 0.01f;  // per frame
  static constexpr engine::Vec2 kTruckStart{-837, 125};
  static constexpr engine::Vec2 kTruckEnd{-85, 125};
  static constexpr float kTruckStep = 9;     // per frame
  static constexpr float kTruckSpeed = 450;  // per second
  static constexpr double kLoadingWait = 3;

  engine::Live<engine::GameObject> Gamepause;
  engine::Live<engine::GameObject> Gameover;
  engine::Live<engine::GameObject> Gamecomplete;
  engine::Live<engine::GameObject> loadingpanel;
  engine::Live<engine::GameObject> LevelFailText;
  engine::Live<engine::RectTransform> truckImage;
  engine::Live<engine::Slider> MusicSlider;
  engine::Live<engine::GameObject> SelectDrivebtn;
  static engine::Live<UIController> Instance;
  engine::Live<engine::Image> fillimage;
  bool startfilling = false;
  engine::Live<engine::GameObject> Cutscenepanel;
  engine::Live<engine::Text> countdownText;
  float countdownDuration = 3;
  engine::Live<engine::AudioSource> Countdownsound;

  void Start() override;
  void Update() override;

  // Level start and clock (ui_controller.cpp).
  void StartCountdown();
  void ShowGameOverPanelWithDelay(float delay);
  void Skipbtn();
  void instructionShown() override { Skipbtn(); }
  void levelFinished() override;
  // Seconds the level clock has run down from its start in this mode; 0 with no known mode.
  float elapsedTime() const;
  void StartMovingTruck();
  void StartMovingTruck2();
  void MoveTruck();
  void MoveTruck2();

  // Buttons and sliders (ui_controller_buttons.cpp): pause, fail and completion panels, controls.
  void Pause();
  void Resume();
  void Restart();
  void MainMenufailed();
  void MainMenuCom();
  void Next();
  void Skiplevel();
  void Gameoverscreen();
  // The clock as it stands (replays compare it at the end of a run).
  float timeLeft() const { return remainingTime; }
  void Ads();
  void Exit();
  void SetMusicVolume();
  void SteeringControl();
  void TiltControl();
  void UIBtnsControl();
  void LowLight();
  void HighLight();

  // The clock as the HUD shows it: rounded to a whole number, at least three digits.
  static std::string formatClock(float seconds);

 private:
  void runClock(bool canRun);
  void timeOut();
  void resetTruckImage();
  void setBar(float amount);
  void chooseNextLevel();
  bool nextLevelOf(const char* mode, const IntKey& key, int lastIndex, int scene);

  engine::Task countdownTask();
  engine::Task gameOverTask(double delay);
  engine::Task Start_Loading_Process2();
  engine::Task Start_Loading_Main1();
  engine::Task Start_Loading_Main2();
  engine::Task Start_Loading_Next();

  bool isMoving = false;
  bool isMoving2 = false;
  engine::Live<engine::Text> timerText;
  float remainingTime = 0;
  bool startTimer = false;
};

}  // namespace game
