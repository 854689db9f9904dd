/*
 * Holds the playing state and clock of one source. play() starts both and registers with the Audio
 * service, which then calls advance() each frame until the clip runs out or stop() is called.
 * Stopping only clears the state here; Audio drops the source at its next late update.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio.h"
#include "engine/core/world.h"

namespace engine {
namespace {

// Shared by all sources so that a mixer voice can never be mistaken for another source's.
uint64_t nextPlayId = 1;

}  // namespace

RIGWAY_REGISTER_COMPONENT(AudioSource)

void AudioSource::describe(TypeBuilder<AudioSource>& t) {
  t.field("clip", &AudioSource::clip);
  t.field("volume", &AudioSource::volume);
  t.field("pitch", &AudioSource::pitch);
  t.field("loop", &AudioSource::loop);
  t.field("playOnAwake", &AudioSource::playOnAwake);
  t.field("mute", &AudioSource::mute);
  t.op("Play", &AudioSource::Play);
  t.op("Stop", &AudioSource::Stop);
}

void AudioSource::play() {
  if (!clip || !isActiveAndEnabled()) return;
  playing_ = true;
  time_ = 0;
  // A fresh id on every start makes the mixer begin a new voice instead of carrying on the old
  // one.
  playId_ = nextPlayId++;
  playFrame_ = world().frameCount();
  if (Audio* audio = world().service<Audio>()) audio->track(*this);
}

void AudioSource::stop() {
  playing_ = false;
  time_ = 0;
}

void AudioSource::setClip(std::shared_ptr<AudioClip> newClip) {
  if (newClip == clip) return;
  stop();
  clip = std::move(newClip);
}

void AudioSource::OnEnable() {
  if (playOnAwake) play();
}

void AudioSource::OnDisable() {
  stop();
}

void AudioSource::advance(double seconds) {
  if (!playing_ || !clip) {
    stop();
    return;
  }
  time_ += seconds * std::max(pitch, 0.0f);
  double length = clip->length();
  if (time_ < length) return;
  if (loop && length > 0) {
    // Keeps the overshoot: 2.5 seconds into a 2 second loop becomes 0.5.
    time_ = std::fmod(time_, length);
  } else {
    stop();
  }
}

}  // namespace engine
