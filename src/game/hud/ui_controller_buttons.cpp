// UIController is split over two files by one rule. This file: every operation that a HUD button
// or slider calls (pause, restart, main menu, next level, the level skip, the headlights, the
// pause panel's controls) and the loading tasks those start. ui_controller.cpp: what the HUD does
// on its own as the level plays.
// Each way out shows the loading panel, leaves the scene 3 s later and sets the time scale and
// the listener volume itself, since both outlast the scene.
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/device/device.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "game/hud/ui_controller.h"
#include "game/level/game_manager.h"
#include "game/platform/platform_calls.h"
#include "game/prefs/prefs.h"
#include "game/refs/scene_refs.h"
#include "game/scenes/build_index.h"
#include "game/startup/ads_manager.h"
#include "game/startup/no_internet_notice.h"

namespace game {

// Resume undoes what is set here: the panel, the time scale and the two banners, with the engine
// sound limit going to 0 here and back to 3 there. Whatever is added to one needs its counterpart
// in the other.
void UIController::Pause() {
  setShown(Gamepause, true);
  platform::setMaxEngineSound(world(), 0);
  world().setTimeScale(0);
  AdsManager& ads = AdsManager::Instance(world());
  ads.ShowBannerRectangle();
  ads.ShowBannerTop();
}

void UIController::Resume() {
  setShown(Gamepause, false);
  world().setTimeScale(1);
  AdsManager& ads = AdsManager::Instance(world());
  ads.HideAdmobBannerTop();
  ads.HideAdmobBannerRectangle();
  platform::setMasterVolume(world(), 1);
  platform::setMaxEngineSound(world(), 3);
}

// The saved level index is left alone, so the scene that Start_Loading_Process2 reloads sets up
// the same level again.
void UIController::Restart() {
  platform::setMasterVolume(world(), 1);
  // Pause leaves the time scale at 0, so a restart from the pause panel has to bring it back to 1.
  world().setTimeScale(1);
  startfilling = true;
  resetTruckImage();
  remainingTime = 10;
  setShown(loadingpanel, true);
  // Invoke finds the method by this string, so renaming Ads means changing each such call. The
  // interstitial comes 1 s into the 3 s wait, while the loading panel is still up.
  Invoke("Ads", 1);
  AdsManager& ads = AdsManager::Instance(world());
  ads.ShowBannerRectangle();
  ads.ShowBannerTop();
  platform::setMaxCrashSound(world(), 4);
  startTask(Start_Loading_Process2());
}

// The two banners shown here stay up through the wait; Start_Loading_Main1 takes them down just
// before the menu loads.
void UIController::MainMenufailed() {
  world().setTimeScale(1);
  platform::setMasterVolume(world(), 1);
  Invoke("Ads", 1);
  setShown(Gameover, false);
  startfilling = true;
  setShown(loadingpanel, true);
  resetTruckImage();
  remainingTime = 1000;
  AdsManager& ads = AdsManager::Instance(world());
  ads.ShowBannerRectangle();
  ads.ShowBannerTop();
  startTask(Start_Loading_Main1());
}

// Asks for no interstitial and no banners, unlike MainMenufailed, which is why it has its own
// task, one with nothing to hide.
void UIController::MainMenuCom() {
  world().setTimeScale(1);
  setShown(Gamecomplete, false);
  startfilling = true;
  setShown(loadingpanel, true);
  resetTruckImage();
  startTask(Start_Loading_Main2());
}

// The saved level index does not change yet: chooseNextLevel raises it after the wait, so until
// then the settings still name the level just finished.
void UIController::Next() {
  world().setTimeScale(1);
  platform::setMasterVolume(world(), 1);
  startfilling = true;
  setShown(Gamecomplete, false);
  setShown(loadingpanel, true);
  Invoke("Ads", 1);
  startTask(Start_Loading_Next());
  platform::setMaxCrashSound(world(), 4);
  resetTruckImage();
  setShown(GameManager::liveCurrentTruck(world()), false);
  AdsManager& ads = AdsManager::Instance(world());
  ads.ShowBannerRectangle();
  ads.ShowBannerTop();
}

engine::Task UIController::Start_Loading_Process2() {
  setShown(Gameover, false);
  co_await engine::Seconds(kLoadingWait);
  // Hidden a second time because the panel may have been shown again during the wait, for instance
  // by Gameoverscreen.
  setShown(Gameover, false);
  AdsManager& ads = AdsManager::Instance(world());
  ads.HideAdmobBannerRectangle();
  ads.HideAdmobBannerTop();
  // The statements after this call still use the world and this component, so the task relies on
  // loadScene not tearing the scene down at once.
  world().loadScene(world().currentBuildIndex());
  // The saved counter outlasts the scene, so it is cleared for the new attempt; nextLevelOf does
  // the same for the next level.
  prefs::setInt(world(), keys::kTimeCounter, 0);
  platform::setMasterVolume(world(), 1);
  setBar(1);
}

engine::Task UIController::Start_Loading_Main1() {
  co_await engine::Seconds(kLoadingWait);
  AdsManager& ads = AdsManager::Instance(world());
  ads.HideAdmobBannerRectangle();
  ads.HideAdmobBannerTop();
  // Set again right before the load, so that a change made during the wait is not carried into the
  // menu.
  world().setTimeScale(1);
  world().loadScene(scenes::kMenu);
}

engine::Task UIController::Start_Loading_Main2() {
  co_await engine::Seconds(kLoadingWait);
  world().loadScene(scenes::kMenu);
}

engine::Task UIController::Start_Loading_Next() {
  co_await engine::Seconds(kLoadingWait);
  AdsManager& ads = AdsManager::Instance(world());
  ads.HideAdmobBannerRectangle();
  ads.HideAdmobBannerTop();
  chooseNextLevel();
}

// Tries one row per game mode. Each row compares the saved mode itself, so only the matching one
// acts, and the numbers 14 and 9 are the last level indexes, counted from 0.
void UIController::chooseNextLevel() {
  std::string mode = prefs::getString(world(), keys::kGameMode);
  bool known = nextLevelOf(kMode1, keys::kSelectedLevelMode1, 14, scenes::kMode1);
  if (nextLevelOf(kMode2, keys::kSelectedLevelMode2, 9, scenes::kMode2)) known = true;
  // A row also counts as known when its mode matches but its saved level is out of range; that
  // case has logged its own line already.
  if (!known)
    world().log().errorf(
        "no next level: \"GameMode\" is \"{}\", neither \"{}\" nor \"{}\"; nothing is loaded", mode,
        kMode1, kMode2);
  setBar(1);
  startfilling = false;
}

// One row of the level table; false when "GameMode" is not this row's mode.
bool UIController::nextLevelOf(const char* mode, const IntKey& key, int lastIndex, int scene) {
  // The result tells only whether the mode matched, not whether a scene was loaded.
  if (prefs::getString(world(), keys::kGameMode) != mode) return false;
  int level = prefs::getInt(world(), key);
  // With a last index of 14, a saved 13 becomes 14 and the level scene loads, a saved 14 leads to
  // the menu with the setting unchanged, and a saved 15 only logs an error.
  if (level < lastIndex) {
    prefs::setInt(world(), key, level + 1);
    world().loadScene(scene);
    world().setTimeScale(1);
    platform::setMasterVolume(world(), 1);
    prefs::setInt(world(), keys::kTimeCounter, 0);
  } else if (level == lastIndex) {
    world().log().info("No more levels available.");
    world().loadScene(scenes::kMenu);
  } else {
    world().log().errorf(
        "no next level: saved \"{}\" = {} lies above the last {} level {}; nothing is loaded",
        key.name, level, mode, lastIndex);
  }
  return true;
}

// Only asks for the rewarded video; no level setting changes here. The constant passed along tells
// the ads manager which mode the skip is for, and a saved mode that is neither of the two asks for
// nothing.
void UIController::Skiplevel() {
  if (!platform::networkReachable(world())) {
    NoInternetNotice::show(world());
    return;
  }
  std::string mode = prefs::getString(world(), keys::kGameMode);
  if (mode == kMode1)
    AdsManager::Instance(world()).ShowRewardBasedVideo(AdsManager::kRewardSkipMode1);
  if (mode == kMode2)
    AdsManager::Instance(world()).ShowRewardBasedVideo(AdsManager::kRewardSkipMode2);
}

void UIController::Gameoverscreen() {
  setShown(Gameover, true);
}

// Reached by name through Invoke from Restart, MainMenufailed and Next.
void UIController::Ads() {
  AdsManager::Instance(world()).ShowInterstitial();
}

void UIController::Exit() {
  if (auto* device = platform::device(world())) device->requestQuit();
}

void UIController::SetMusicVolume() {
  world().log().info("setting music volume");
  // Without a slider the volume counts as 0, and that 0 is both applied and saved.
  float volume = MusicSlider ? MusicSlider->value() : 0;
  engine::GameObject* music = world().find("Music");
  auto* source = music ? music->getComponent<engine::AudioSource>() : nullptr;
  if (source)
    source->volume = volume;
  else
    world().log().error("SetMusicVolume: no active object named \"Music\" with an audio source");
  // Saved even when no source was found, so the player's choice is kept although nothing could be
  // set now.
  prefs::setFloat(prefs::store(world()), keys::kMusicVolume, volume);
}

void UIController::SteeringControl() {
  platform::useSteeringWheel(world());
}

void UIController::TiltControl() {
  platform::useGyroTilt(world());
}

void UIController::UIBtnsControl() {
  platform::useTouchButtons(world());
}

void UIController::LowLight() {
  platform::setLowBeam(world());
}
void UIController::HighLight() {
  platform::setHighBeam(world());
}

}  // namespace game
