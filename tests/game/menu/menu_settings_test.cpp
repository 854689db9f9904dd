// The settings panel of the shipped menu (the volumes saved as the sliders move, the control
// scheme and its mark) and the music button's walk through the tunes and the music-off slot.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/store/store.h"
#include "engine/ui/slider.h"
#include "game/menu/bg_music_controller.h"
#include "game/menu/main_menu.h"
#include "game/menu/menu_fixture.h"
#include "game/menu/music_btn.h"
#include "game/menu/scheme_marks.h"
#include "kits/vehicle/vehicle_settings.h"

namespace menu_test {
namespace {

using Strings = std::vector<std::string>;

// The search includes inactive objects, so the result does not depend on which panels are open.
engine::AudioSource& sourceOf(engine::World& world, const char* name) {
  return *world.findIncludingInactive(name)->getComponent<engine::AudioSource>();
}

TEST_F(MenuTest, SavedVolumesReachTheSlidersAndTheirSources) {
  // Saved before the launch, since the start of the menu reads them. The two values differ, so a
  // slider or source wired to the wrong key would show.
  store().setFloat("MusicVolume", 0.3f);
  store().setFloat("SoundVolume", 0.8f);
  launchMenu();
  EXPECT_FLOAT_EQ(menu().musicSlider->value(), 0.3f);
  EXPECT_FLOAT_EQ(menu().soundSlider->value(), 0.8f);
  EXPECT_FLOAT_EQ(sourceOf(world(), "Music").volume, 0.3f);
  EXPECT_FLOAT_EQ(sourceOf(world(), "Sound").volume, 0.8f);
  EXPECT_TRUE(logHas("setting music volume"));
}

TEST_F(MenuTest, MissingVolumesSilenceBothSources) {
  launchMenu();
  EXPECT_EQ(menu().musicSlider->value(), 0);
  EXPECT_EQ(sourceOf(world(), "Music").volume, 0);
  // The default of -1 tells a key saved as 0 from one that was never written, so this proves that
  // the start-up stores the silence it applies.
  EXPECT_EQ(store().getFloat("MusicVolume", -1), 0);
  EXPECT_EQ(store().getFloat("SoundVolume", -1), 0);
}

TEST_F(MenuTest, MovingASliderSetsItsSourceAndSavesAtOnce) {
  store().setFloat("MusicVolume", 0.5f);
  store().setFloat("SoundVolume", 0.5f);
  launchMenu();
  menu().Setting();
  // No frame runs between moving the sliders and the checks, so the saving and the change of
  // volume must happen within setValue itself.
  menu().musicSlider->setValue(0.25f);
  menu().soundSlider->setValue(0.9f);
  EXPECT_FLOAT_EQ(store().getFloat("MusicVolume"), 0.25f);
  EXPECT_FLOAT_EQ(store().getFloat("SoundVolume"), 0.9f);
  EXPECT_FLOAT_EQ(sourceOf(world(), "Music").volume, 0.25f);
  EXPECT_FLOAT_EQ(sourceOf(world(), "Sound").volume, 0.9f);
}

TEST_F(MenuTest, OpeningAndClosingTheSettingsWritesNothing) {
  store().setFloat("MusicVolume", 0.5f);
  store().setFloat("SoundVolume", 0.5f);
  launchMenu();
  // Taken after the launch, because the start-up may write keys of its own and only the panel is
  // under test here.
  auto before = store().entries();
  clearAds();
  menu().Setting();
  EXPECT_TRUE(open(menu().Settingpanel));
  EXPECT_FALSE(open(menu().MainMenuPanel));
  EXPECT_FALSE(open(menu().Topbarpanel));
  // Two frames with the panel open give its components time to start and run; a write made then
  // would show up in the comparison below.
  frames(2);
  menu().SettingSave();
  EXPECT_FALSE(open(menu().Settingpanel));
  EXPECT_TRUE(open(menu().MainMenuPanel));
  EXPECT_TRUE(open(menu().Topbarpanel));
  EXPECT_EQ(store().entries(), before);
  // The requests were cleared once, before opening, so the list holds three from Setting followed
  // by three from SettingSave.
  EXPECT_EQ(adRequests(), (Strings{"ShowBannerRectangle", "ShowBannerTop", "HideAdaptiveBannerTop",
                                   "HideAdmobBannerRectangle", "HideAdmobBannerTop",
                                   "ShowAdmobAdaptiveBannerTop"}));
}

TEST_F(MenuTest, TheChosenSchemeIsMarkedOnThePanel) {
  launchMenu();
  menu().Setting();
  auto& marks = *menu().Settingpanel->getComponent<game::SchemeMarks>();
  auto& vehicle = kits::vehicleSettings(world());
  // Ties each menu operation to the scheme it must select and the one mark that must then be lit.
  struct Pick {
    void (game::MainMenu::*op)();
    kits::ControlScheme scheme;
    engine::GameObject* mark;
  };
  // The wheel comes last, so its mark has to return after two other schemes were chosen.
  for (const Pick& p :
       {Pick{&game::MainMenu::TiltControl, kits::ControlScheme::GyroTilt, marks.tiltMark.get()},
        Pick{&game::MainMenu::UIBtnsControl, kits::ControlScheme::TouchButtons,
             marks.buttonsMark.get()},
        Pick{&game::MainMenu::SteeringControl, kits::ControlScheme::SteeringWheel,
             marks.wheelMark.get()}}) {
    (menu().*p.op)();
    // The marks are checked after a frame, which gives them time to follow the new scheme.
    frames(1);
    EXPECT_EQ(vehicle.controlScheme, p.scheme);
    // All three marks are checked each time, so one left over from the previous choice fails the
    // test.
    for (auto* m : {marks.wheelMark.get(), marks.tiltMark.get(), marks.buttonsMark.get()})
      EXPECT_EQ(m->activeSelf(), m == p.mark);
  }
  // A level started from the menu always drives with the wheel.
  menu().TiltControl();
  menu().Loadlevel(0);
  EXPECT_EQ(vehicle.controlScheme, kits::ControlScheme::SteeringWheel);
}

TEST_F(MenuTest, TheMusicButtonCyclesThroughTheOffSlotAndBack) {
  launchMenu();
  game::MusicBtn& button = *game::MusicBtn::Instance;
  engine::AudioSource& music = *game::BGMusicController::Instance->backgroundMusic;
  // Indexes 0 to 2 play their tunes, and 3 is the slot where the music is off.
  ASSERT_EQ(button.backgroundMusicTracks.size(), 4u);
  EXPECT_TRUE(music.isPlaying());
  EXPECT_EQ(music.clip, button.backgroundMusicTracks[0]);
  // The launch left the button at 0, so two clicks reach 1 and 2, each swapping the clip while the
  // music goes on.
  for (int expected : {1, 2}) {
    button.OnClick();
    EXPECT_EQ(button.currentTrackIndex, expected);
    EXPECT_EQ(music.clip, button.backgroundMusicTracks[static_cast<std::size_t>(expected)]);
    EXPECT_TRUE(music.isPlaying());
    EXPECT_FALSE(button.MusicStopBtn->activeSelf());
  }
  // The third click lands on slot 3, which stops the source and shows the stop button.
  button.OnClick();
  EXPECT_EQ(button.currentTrackIndex, 3);
  EXPECT_FALSE(music.isPlaying());
  EXPECT_TRUE(button.MusicStopBtn->activeSelf());
  // Leaving the off slot goes to index 0, hides the stop button and must start the source again,
  // since the click before had stopped it.
  button.MusicOff();
  EXPECT_EQ(button.currentTrackIndex, 0);
  EXPECT_EQ(music.clip, button.backgroundMusicTracks[0]);
  EXPECT_TRUE(music.isPlaying());
  EXPECT_FALSE(button.MusicStopBtn->activeSelf());
}

TEST_F(MenuTest, TheTunesAreLongLoops) {
  launchMenu();
  for (const auto& tune : game::MusicBtn::Instance->backgroundMusicTracks) {
    // An assertion that ends the test, because the next line reads through the pointer.
    ASSERT_TRUE(tune);
    EXPECT_GE(tune->length(), 20.0) << tune->name();
  }
  // The source has to repeat the clip, or the music would end after one pass.
  EXPECT_TRUE(sourceOf(world(), "Music").loop);
}

TEST_F(MenuTest, AMusicButtonWithoutTunesOnlySaysSo) {
  launchMenu();
  game::MusicBtn& button = *game::MusicBtn::Instance;
  // With the list empty there is no index to step to, so both operations must leave the index at 0
  // and only log.
  button.backgroundMusicTracks.clear();
  button.OnClick();
  button.MusicOff();
  EXPECT_EQ(button.currentTrackIndex, 0);
  EXPECT_TRUE(logHas("no tunes"));
}

TEST_F(MenuTest, ANewStartOfTheMenuPlaysTheFirstTuneAgain) {
  launchMenu();
  // Three clicks go from 0 to 3, the off slot, so the second launch begins from silence and has to
  // undo it.
  game::MusicBtn::Instance->OnClick();
  game::MusicBtn::Instance->OnClick();
  game::MusicBtn::Instance->OnClick();
  launchMenu();
  // Instance is read again after the second launch, because the scene, and the button with it, has
  // been loaded anew.
  EXPECT_EQ(game::MusicBtn::Instance->currentTrackIndex, 0);
  EXPECT_TRUE(game::BGMusicController::Instance->backgroundMusic->isPlaying());
  EXPECT_FALSE(game::MusicBtn::Instance->MusicStopBtn->activeSelf());
}

}  // namespace
}  // namespace menu_test
