/*
 * Plays one music source and lets callers start, stop or swap its tune. Both ways of changing the
 * tune end in the same stop, set and play sequence; the one that takes a path first looks the clip
 * up. Without a source, starting and stopping do nothing.
 */
#include "game/menu/bg_music_controller.h"

#include "engine/audio/audio_clips.h"
#include "engine/audio/audio_source.h"
#include "engine/core/world.h"

namespace game {

RIGWAY_REGISTER_COMPONENT(BGMusicController)

engine::Live<BGMusicController> BGMusicController::Instance;

void BGMusicController::describe(engine::TypeBuilder<BGMusicController>& t) {
  t.field("backgroundMusic", &BGMusicController::backgroundMusic);
  t.classField("Instance", &BGMusicController::Instance);
  t.op("PlayBackgroundMusic", &BGMusicController::PlayBackgroundMusic);
  t.op("StopBackgroundMusic", &BGMusicController::StopBackgroundMusic);
  // The registered name leads to the version that takes a path, not to the method of the same name
  // that takes a clip.
  t.op("ChangeBackgroundMusic", &BGMusicController::changeBackgroundMusicTo);
}

void BGMusicController::Start() {
  if (!Instance) Instance = this;
  PlayBackgroundMusic();
}

void BGMusicController::PlayBackgroundMusic() {
  // The check lets callers ask for music repeatedly without restarting the tune.
  if (backgroundMusic && !backgroundMusic->isPlaying()) backgroundMusic->play();
}

void BGMusicController::StopBackgroundMusic() {
  if (backgroundMusic) backgroundMusic->stop();
}

void BGMusicController::ChangeBackgroundMusic(std::shared_ptr<engine::AudioClip> newMusic) {
  if (!backgroundMusic) return;
  // Stopped before the swap, because PlayBackgroundMusic does nothing while the source is still
  // playing.
  backgroundMusic->stop();
  backgroundMusic->setClip(std::move(newMusic));
  PlayBackgroundMusic();
}

void BGMusicController::changeBackgroundMusicTo(const std::string& clipPath) {
  auto* clips = world().service<engine::AudioClips>();
  std::string error = clips ? "" : "no clip library";
  std::shared_ptr<engine::AudioClip> clip = clips ? clips->get(clipPath, error) : nullptr;
  // A missing library or an unknown clip ends here, before the source is touched, so the current
  // tune plays on.
  if (!clip) {
    world().log().errorf("the music stays as it is: {}", error);
    return;
  }
  ChangeBackgroundMusic(std::move(clip));
}

}  // namespace game
