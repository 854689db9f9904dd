// The menu's settings panel: the music and sound sliders with the two saved volumes, and the
// three buttons that choose how the truck is steered.
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/slider.h"
#include "game/menu/main_menu.h"
#include "game/platform/platform_calls.h"
#include "game/prefs/prefs.h"
#include "game/refs/scene_refs.h"
#include "game/startup/ads_manager.h"

namespace game {
namespace {

// The menu scene's objects named "Music" and "Sound" carry the sources the sliders drive.
void setSourceVolume(engine::World& world, const char* objectName, float volume) {
  engine::GameObject* o = world.findIncludingInactive(objectName);
  auto* source = o ? o->getComponent<engine::AudioSource>() : nullptr;
  if (!source) {
    world.log().errorf("no object named '{}' with an audio source for the volume", objectName);
    return;
  }
  source->volume = volume;
}

}  // namespace

void MainMenu::Setting() {
  setShown(Topbarpanel, false);
  setShown(MainMenuPanel, false);
  setShown(Settingpanel, true);
  AdsManager& ads = AdsManager::Instance(world());
  ads.ShowBannerRectangle();
  ads.ShowBannerTop();
  ads.HideAdaptiveBannerTop();
}

void MainMenu::SettingSave() {
  setShown(Settingpanel, false);
  setShown(MainMenuPanel, true);
  setShown(Topbarpanel, true);
  closePanelBanners();
}

void MainMenu::SetMusicVolume() {
  world().log().info("setting music volume");
  if (!musicSlider) return;
  float volume = musicSlider->value();
  setSourceVolume(world(), "Music", volume);
  prefs::setFloat(prefs::store(world()), keys::kMusicVolume, volume);
}

void MainMenu::SetSoundVolume() {
  if (!soundSlider) return;
  float volume = soundSlider->value();
  setSourceVolume(world(), "Sound", volume);
  prefs::setFloat(prefs::store(world()), keys::kSoundVolume, volume);
}

void MainMenu::SteeringControl() {
  platform::useSteeringWheel(world());
}

void MainMenu::TiltControl() {
  platform::useGyroTilt(world());
}

void MainMenu::UIBtnsControl() {
  platform::useTouchButtons(world());
}

}  // namespace game
