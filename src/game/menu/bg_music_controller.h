// The menu's background music player: one looping source, started when the menu starts and
// switched to another tune by the music button.
#pragma once

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/data/type_builder.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace game {

class BGMusicController : public engine::Component {
  RIGWAY_COMPONENT(BGMusicController)
 public:
  static void describe(engine::TypeBuilder<BGMusicController>& t);

  engine::Live<engine::AudioSource> backgroundMusic;
  static engine::Live<BGMusicController> Instance;

  void Start() override;
  // Starts the source unless it is already playing.
  void PlayBackgroundMusic();
  void StopBackgroundMusic();
  // Stops the source, gives it the new tune and starts it.
  void ChangeBackgroundMusic(std::shared_ptr<engine::AudioClip> newMusic);
  // The same for a tune named by its asset path ("audio/music_road.wav"), as buttons and
  // scenarios name clips.
  void changeBackgroundMusicTo(const std::string& clipPath);
};

}  // namespace game
