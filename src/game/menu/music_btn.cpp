/*
 * Two buttons share one index into the tune list: OnClick and MusicOff both advance it through
 * playNext, which passes the clip to the music controller. An empty list ends either press before
 * the index or the stop button changes.
 */
#include "game/menu/music_btn.h"

#include "engine/core/world.h"
#include "game/menu/bg_music_controller.h"
#include "game/refs/scene_refs.h"

namespace game {

RIGWAY_REGISTER_COMPONENT(MusicBtn)

engine::Live<MusicBtn> MusicBtn::Instance;

void MusicBtn::describe(engine::TypeBuilder<MusicBtn>& t) {
  t.classField("Instance", &MusicBtn::Instance);
  t.field("musicController", &MusicBtn::musicController);
  t.field("backgroundMusicTracks", &MusicBtn::backgroundMusicTracks);
  t.field("MusicStopBtn", &MusicBtn::MusicStopBtn);
  t.field("currentTrackIndex", &MusicBtn::currentTrackIndex);
  t.op("OnClick", &MusicBtn::OnClick);
  t.op("MusicOff", &MusicBtn::MusicOff);
}

void MusicBtn::Start() {
  if (!Instance) Instance = this;
}

bool MusicBtn::playNext() {
  if (backgroundMusicTracks.empty()) {
    world().log().error("the music button has no tunes to step through");
    return false;
  }
  // Signed, so a negative index stays negative through the remainder: with 4 tunes, -6 gives -5 %
  // 4 = -1, then 3, while 3 wraps to 0.
  int count = static_cast<int>(backgroundMusicTracks.size());
  // A scenario or a damaged scene may leave the index anywhere; the step keeps it in the list.
  currentTrackIndex = ((currentTrackIndex + 1) % count + count) % count;
  if (musicController)
    musicController->ChangeBackgroundMusic(
        backgroundMusicTracks[static_cast<std::size_t>(currentTrackIndex)]);
  return true;
}

void MusicBtn::OnClick() {
  if (!playNext()) return;
  // The stop has to follow playNext, which has just handed this slot's clip to the controller.
  if (currentTrackIndex == kMusicOffSlot) {
    if (musicController) musicController->StopBackgroundMusic();
    setShown(MusicStopBtn, true);
  }
}

void MusicBtn::MusicOff() {
  if (!playNext()) return;
  setShown(MusicStopBtn, false);
}

}  // namespace game
