// Plays one clip at a time from a scene object. The Audio service advances what is playing and
// mixes it; without that service a source still says whether it plays, but its time stands still.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/data/type_builder.h"

namespace engine {

class AudioSource : public Component {
  RIGWAY_COMPONENT(AudioSource)
 public:
  static void describe(TypeBuilder<AudioSource>& t);

  std::shared_ptr<AudioClip> clip;
  float volume = 1;  // 0..1
  float pitch = 1;   // playback speed; 2 plays an octave up in half the time
  bool loop = false;
  bool playOnAwake = true;  // plays whenever the source becomes enabled
  bool mute = false;        // silent, but time runs on

  // From the start; whatever this source was playing is cut off. Does nothing without a clip or
  // while the source is disabled or its object inactive.
  void play();
  void stop();
  bool isPlaying() const { return playing_; }
  // Seconds into the clip; 0 when stopped.
  double time() const { return time_; }
  // A new clip stops the old one.
  void setClip(std::shared_ptr<AudioClip> newClip);

  void Play() { play(); }
  void Stop() { stop(); }

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Audio;

  // Called by Audio once a frame with the real (unscaled) frame time.
  void advance(double seconds);

  bool playing_ = false;
  double time_ = 0;
  uint64_t playId_ = 0;     // tells the mixer a restart from a source that kept playing
  uint64_t playFrame_ = 0;  // the frame play() was called in: it has not sounded yet
};

}  // namespace engine
