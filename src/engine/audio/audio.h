// The listener side of sound: advances every playing source by real frame time (so sound goes on
// while the game's time scale is 0), stops a clip that has run out, and mixes what plays for a
// device. While the World is held paused (World::holdPause) every source stands still and the
// mix is silent.
// Headless runs never call mix(); the playing state and times are the same either way.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/live.h"
#include "engine/core/system.h"

namespace engine {

class AudioSource;

class Audio : public System {
 public:
  float masterVolume() const;
  // Clamped to 0..1.
  void setMasterVolume(float volume);

  // Main thread only.
  std::vector<AudioSource*> playingSources() const;

  // Fills `out` with `frames` frames of `channels` interleaved channels at `rate` Hz, replacing
  // what was there. Safe to call from a device's audio thread.
  void mix(float* out, int frames, int rate, int channels = 1);

  void onLateUpdate(World& world) override;

 private:
  friend class AudioSource;

  struct Voice {
    uint64_t playId = 0;
    std::shared_ptr<const AudioClip> clip;
    double cursor = 0;  // in clip samples
    float gain = 1;
    float pitch = 1;
    bool loop = false;
    bool finished = false;
  };

  void track(AudioSource& source);
  void syncVoices(bool paused);
  float voiceSample(Voice& v, int rate);

  std::vector<Live<AudioSource>> tracked_;  // main thread only

  mutable std::mutex mutex_;  // guards what follows
  float master_ = 1;
  bool held_ = false;
  std::vector<Voice> voices_;
};

}  // namespace engine
