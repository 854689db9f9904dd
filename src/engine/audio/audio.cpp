/*
 * Keeps two views of what is playing: tracked_, the live sources that only the main thread
 * touches, and voices_, copies of their settings that the mixer reads under mutex_. Once a frame
 * onLateUpdate moves the sources' clocks on, drops those that ended and has syncVoices carry the
 * rest over to the voices. mix then works from the voices alone, so the audio thread never touches
 * a source.
 */
#include "engine/audio/audio.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/core/world.h"

namespace engine {

float Audio::masterVolume() const {
  std::lock_guard lock(mutex_);
  return master_;
}

void Audio::setMasterVolume(float volume) {
  // clamp would let NaN through, so a volume that is not finite becomes full volume.
  float v = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 1.0f;
  std::lock_guard lock(mutex_);
  master_ = v;
}

std::vector<AudioSource*> Audio::playingSources() const {
  std::vector<AudioSource*> out;
  for (const auto& live : tracked_) {
    if (AudioSource* s = live.get(); s && s->isPlaying()) out.push_back(s);
  }
  return out;
}

void Audio::track(AudioSource& source) {
  for (const auto& live : tracked_) {
    if (live.get() == &source) return;
  }
  tracked_.emplace_back(&source);
}

void Audio::onLateUpdate(World& world) {
  double dt = world.paused() ? 0 : world.clock().unscaledDeltaTime;
  uint64_t frame = world.frameCount();
  for (const auto& live : tracked_) {
    AudioSource* s = live.get();
    // A source started this frame has not sounded yet, so its clock waits for the next frame.
    if (s && s->isPlaying() && s->playFrame_ != frame) s->advance(dt);
  }
  // syncVoices uses the tracked sources without a null check, so dead ones must be gone before it
  // runs.
  std::erase_if(tracked_, [](const Live<AudioSource>& l) { return !l || !l->isPlaying(); });
  syncVoices(world.paused());
}

// Builds the voice list afresh, so the voice of a source that stopped simply falls away. A voice
// is matched by play id: a source still playing keeps its cursor, while a restarted one has a new
// id and begins at 0.
void Audio::syncVoices(bool paused) {
  std::vector<Voice> next;
  next.reserve(tracked_.size());
  std::lock_guard lock(mutex_);
  for (const auto& live : tracked_) {
    AudioSource* s = live.get();
    // Game code may drop the clip of a source it started this frame; the mixer reads every
    // voice's clip without looking.
    if (!s->clip) continue;
    auto it = std::find_if(voices_.begin(), voices_.end(),
                           [s](const Voice& v) { return v.playId == s->playId_; });
    Voice v = it != voices_.end() ? std::move(*it) : Voice{s->playId_, s->clip};
    v.gain = s->mute ? 0.0f : std::clamp(s->volume, 0.0f, 1.0f);
    v.pitch = std::max(s->pitch, 0.0f);
    v.loop = s->loop;
    next.push_back(std::move(v));
  }
  voices_ = std::move(next);
  held_ = paused;
}

float Audio::voiceSample(Voice& v, int rate) {
  const auto& samples = v.clip->samples();
  const double n = static_cast<double>(samples.size());
  if (v.finished || samples.empty()) return 0;
  if (v.cursor >= n) {
    if (!v.loop) {
      v.finished = true;
      return 0;
    }
    v.cursor = std::fmod(v.cursor, n);
  }
  auto i = static_cast<size_t>(v.cursor);
  double frac = v.cursor - static_cast<double>(i);
  // The last sample has no right neighbour: a loop blends into sample 0, a single play repeats the
  // last one. At cursor 2.25 the result is 0.75 of sample 2 plus 0.25 of sample 3.
  size_t j = i + 1 < samples.size() ? i + 1 : (v.loop ? 0 : i);
  float s = static_cast<float>(samples[i] * (1.0 - frac) + samples[j] * frac);
  // A 22050 Hz clip on a 44100 Hz device moves 0.5 samples per output frame at pitch 1.
  v.cursor += v.pitch * static_cast<double>(v.clip->sampleRate()) / rate;
  return s * v.gain;
}

void Audio::mix(float* out, int frames, int rate, int channels) {
  if (!out || frames <= 0 || channels <= 0) return;
  std::fill(out, out + static_cast<size_t>(frames) * static_cast<size_t>(channels), 0.0f);
  if (rate <= 0) return;
  std::lock_guard lock(mutex_);
  if (held_) return;
  for (int f = 0; f < frames; ++f) {
    float sum = 0;
    for (Voice& v : voices_)
      sum += voiceSample(v, rate);
    float s = std::clamp(sum * master_, -1.0f, 1.0f);
    for (int c = 0; c < channels; ++c)
      out[static_cast<size_t>(f * channels + c)] = s;
  }
}

}  // namespace engine
