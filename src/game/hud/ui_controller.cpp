// UIController is split over two files by one rule. This file: what the HUD does on its own as
// the level plays: its registration, Start and Update and what they drive (the clock and the
// time-out, the countdown, the loading bar and its truck), and what the level tells it.
// ui_controller_buttons.cpp: every operation that a HUD button or slider calls, and the loading
// tasks those start.
#include "game/hud/ui_controller.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/hud/level_record.h"
#include "game/level/game_manager.h"
#include "game/motion/ui_motion.h"
#include "game/platform/platform_calls.h"
#include "game/prefs/prefs.h"
#include "game/refs/scene_refs.h"
#include "game/startup/ads_manager.h"

namespace game {

RIGWAY_REGISTER_COMPONENT(UIController)

engine::Live<UIController> UIController::Instance;

void UIController::describe(engine::TypeBuilder<UIController>& t) {
  t.field("Gamepause", &UIController::Gamepause);
  t.field("Gameover", &UIController::Gameover);
  t.field("Gamecomplete", &UIController::Gamecomplete);
  t.field("loadingpanel", &UIController::loadingpanel);
  t.field("LevelFailText", &UIController::LevelFailText);
  t.field("truckImage", &UIController::truckImage);
  t.field("isMoving", &UIController::isMoving);
  t.field("isMoving2", &UIController::isMoving2);
  t.field("MusicSlider", &UIController::MusicSlider);
  t.field("SelectDrivebtn", &UIController::SelectDrivebtn);
  t.classField("Instance", &UIController::Instance);
  t.field("fillimage", &UIController::fillimage);
  t.field("startfilling", &UIController::startfilling);
  t.field("timerText", &UIController::timerText);
  t.field("remainingTime", &UIController::remainingTime);
  t.field("Cutscenepanel", &UIController::Cutscenepanel);
  t.field("startTimer", &UIController::startTimer);
  t.field("countdownText", &UIController::countdownText);
  t.field("countdownDuration", &UIController::countdownDuration);
  t.field("Countdownsound", &UIController::Countdownsound);
  t.op("StartCountdown", &UIController::StartCountdown);
  t.op("ShowGameOverPanelWithDelay", &UIController::ShowGameOverPanelWithDelay);
  t.op("Skipbtn", &UIController::Skipbtn);
  t.op("StartMovingTruck", &UIController::StartMovingTruck);
  t.op("StartMovingTruck2", &UIController::StartMovingTruck2);
  t.op("MoveTruck", &UIController::MoveTruck);
  t.op("MoveTruck2", &UIController::MoveTruck2);
  t.op("LowLight", &UIController::LowLight);
  t.op("HighLight", &UIController::HighLight);
  t.op("Pause", &UIController::Pause);
  t.op("Resume", &UIController::Resume);
  t.op("Restart", &UIController::Restart);
  t.op("MainMenufailed", &UIController::MainMenufailed);
  t.op("MainMenuCom", &UIController::MainMenuCom);
  t.op("Next", &UIController::Next);
  t.op("Skiplevel", &UIController::Skiplevel);
  t.op("Gameoverscreen", &UIController::Gameoverscreen);
  t.op("Ads", &UIController::Ads);
  t.op("Exit", &UIController::Exit);
  t.op("SetMusicVolume", &UIController::SetMusicVolume);
  t.op("SteeringControl", &UIController::SteeringControl);
  t.op("TiltControl", &UIController::TiltControl);
  t.op("UIBtnsControl", &UIController::UIBtnsControl);
}

// Sets up the HUD for the saved mode. Mode 1 gets its time, but the clock waits for Skipbtn; mode
// 2 goes straight into the countdown. With any other mode the time is left as it was and Update
// does not run the clock.
void UIController::Start() {
  setBar(kBarStart);
  resetTruckImage();
  setShown(SelectDrivebtn, true);
  // Unlike a first-come instance, the HUD started last takes over, both here and as the level's
  // current HUD.
  Instance = this;
  LevelHud::Current = this;
  startfilling = false;
  if (MusicSlider)
    MusicSlider->setValue(prefs::getFloat(prefs::store(world()), keys::kMusicVolume));
  std::string mode = prefs::getString(world(), keys::kGameMode);
  if (mode == kMode1) remainingTime = kMode1Time;
  if (mode == kMode2) {
    remainingTime = kMode2Time;
    // Hidden first because countdownTask brings the panel up itself after its opening half second.
    setShown(Cutscenepanel, false);
    StartCountdown();
  }
}

void UIController::Update() {
  // From its start at 0.12 the bar needs 88 frames to reach 1.
  if (startfilling && fillimage) fillimage->setFillAmount(fillimage->fillAmount() + kBarStep);
  std::string mode = prefs::getString(world(), keys::kGameMode);
  if (mode == kMode1) runClock(startTimer);
  // Mode 2 holds the clock while the countdown panel is up. It does run in the half second before
  // the panel appears, so about 120.5 s of the 121 are left when the countdown begins. Without a
  // panel nothing holds it.
  if (mode == kMode2) runClock(!(Cutscenepanel && Cutscenepanel->activeSelf()));
  if (isMoving) MoveTruck();
  if (isMoving2) MoveTruck2();
}

// A clock that crosses zero shows its small negative value for one frame and is clamped and
// timed out in the next; one that lands on zero times out at once. At exactly zero the time-out
// repeats every frame until something moves the clock off zero.
void UIController::runClock(bool canRun) {
  if (remainingTime > 0 && canRun)
    remainingTime -= static_cast<float>(world().deltaTime());
  else if (remainingTime < 0)
    remainingTime = 0;
  if (timerText) timerText->setText(formatClock(remainingTime));
  if (remainingTime == 0) timeOut();
}

// The padding counts digits, not characters: a negative value keeps three digits after its sign.
std::string UIController::formatClock(float seconds) {
  // Rounds to the nearest second, so 59.6 shows as 060 and -0.4 as 000, without a sign.
  long rounded = std::lround(seconds);
  // Negating in unsigned arithmetic stays defined even for the lowest long, whose positive value a
  // long cannot hold.
  unsigned long magnitude =
      rounded < 0 ? 0UL - static_cast<unsigned long>(rounded) : static_cast<unsigned long>(rounded);
  std::string digits = fmt::format("{:03d}", magnitude);
  return rounded < 0 ? "-" + digits : digits;
}

// Stops the truck and silences engine and crash sounds at once; the game over panel follows 2 s
// later from gameOverTask.
void UIController::timeOut() {
  setShown(LevelFailText, true);
  platform::stopBody(GameManager::liveCurrentTruck(world()));
  platform::setMaxEngineSound(world(), 0);
  platform::setMaxCrashSound(world(), 0);
  ShowGameOverPanelWithDelay(2);
}

void UIController::StartCountdown() {
  startTask(countdownTask());
}

// Counts down on the panel, then shows GO! for half a second. Hiding the panel at the end is also
// what releases the mode 2 clock.
engine::Task UIController::countdownTask() {
  co_await engine::Seconds(0.5);
  if (Countdownsound) Countdownsound->play();
  setShown(Cutscenepanel, true);
  float timer = countdownDuration;
  while (timer > 0) {
    // Rounding up keeps each figure for its whole second: 3.0 and 2.1 both show 3, and 2.0 shows
    // 2. Zero is not shown, because the loop ends there.
    if (countdownText) countdownText->setText(std::to_string(static_cast<int>(std::ceil(timer))));
    co_await engine::NextFrame();
    // Subtracted after the wait, so the first figure is drawn before any time is taken off.
    timer -= static_cast<float>(world().deltaTime());
  }
  if (countdownText) countdownText->setText("GO!");
  co_await engine::Seconds(0.5);
  setShown(Cutscenepanel, false);
}

void UIController::ShowGameOverPanelWithDelay(float delay) {
  startTask(gameOverTask(delay));
}

// The truck is looked up after the delay, so the one hidden is the current truck at that moment,
// not at the time of the call.
engine::Task UIController::gameOverTask(double delay) {
  co_await engine::Seconds(delay);
  setShown(GameManager::liveCurrentTruck(world()), false);
  setShown(Gameover, true);
  platform::setMasterVolume(world(), 1);
  AdsManager& ads = AdsManager::Instance(world());
  ads.ShowBannerTop();
  ads.ShowBannerRectangle();
}

// Works back from the clock: in mode 1, 107.4 s left means 42.6 s driven. A clock above its
// starting value counts as zero elapsed.
float UIController::elapsedTime() const {
  std::string mode = prefs::getString(world(), keys::kGameMode);
  float start = mode == kMode1 ? kMode1Time : mode == kMode2 ? kMode2Time : 0.0f;
  return start > 0 ? std::max(0.0f, start - remainingTime) : 0.0f;
}

// The time is read from the clock at this call, so the clock must still hold the finish reading.
// Without a LevelRecord nothing is saved.
void UIController::levelFinished() {
  if (auto* record = LevelRecord::Instance.get()) record->record(elapsedTime());
}

// Releases the mode 1 clock, which runs only while startTimer is set; instructionShown comes here
// too.
void UIController::Skipbtn() {
  startTimer = true;
  platform::setMaxEngineSound(world(), 3);
}

// Only raises a flag; Update then calls MoveTruck each frame. StartMovingTruck2 works the same way
// with MoveTruck2.
void UIController::StartMovingTruck() {
  isMoving = true;
}
void UIController::StartMovingTruck2() {
  isMoving2 = true;
}

// Moves a fixed step per call, so its pace follows the frame rate: the 752 units from start to end
// take about 84 frames at 9 each.
void UIController::MoveTruck() {
  if (truckImage)
    truckImage->setAnchoredPosition(
        stepToward(truckImage->anchoredPosition(), kTruckEnd, kTruckStep));
}

void UIController::MoveTruck2() {
  if (!truckImage) return;
  // Scaled by frame time, so the same 752 units take about 1.7 s at any frame rate, and the image
  // stands still when the frame time is zero.
  float step = kTruckSpeed * static_cast<float>(world().deltaTime());
  truckImage->setAnchoredPosition(stepToward(truckImage->anchoredPosition(), kTruckEnd, step));
}

void UIController::resetTruckImage() {
  if (truckImage) truckImage->setAnchoredPosition(kTruckStart);
}

void UIController::setBar(float amount) {
  if (fillimage) fillimage->setFillAmount(amount);
}

}  // namespace game
