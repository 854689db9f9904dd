// The menu's music button: each press plays the next tune, and the fourth slot of the list is
// "music off", where the button gives way to a second one that switches the music back on.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/data/type_builder.h"

namespace engine {
class AudioClip;
}

namespace game {

class BGMusicController;

class MusicBtn : public engine::Component {
  RIGWAY_COMPONENT(MusicBtn)
 public:
  static void describe(engine::TypeBuilder<MusicBtn>& t);

  // Index 3 of the tune list means the music is off; its clip is never heard.
  static constexpr int kMusicOffSlot = 3;

  static engine::Live<MusicBtn> Instance;
  engine::Live<BGMusicController> musicController;
  std::vector<std::shared_ptr<engine::AudioClip>> backgroundMusicTracks;
  // Shown while the music is off; it calls MusicOff.
  engine::Live<engine::GameObject> MusicStopBtn;
  int currentTrackIndex = 0;

  void Start() override;
  void OnClick();
  void MusicOff();

 private:
  // Steps to the next tune and hands it to the player; false when there is nothing to play.
  bool playNext();
};

}  // namespace game
