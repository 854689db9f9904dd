// The sound card: opens SDL's default output device and lets its audio thread pull from the
// engine's mixer. A machine without sound (a server, a test run) plays silent and says so once.
#pragma once

#include <cstdint>
#include <functional>

namespace engine {

class Audio;
class Log;

class SdlAudioOutput {
 public:
  // Fills `frames` frames of `channels` interleaved floats at `rate` Hz; runs on the audio thread.
  using Mixer = std::function<void(float* out, int frames, int rate, int channels)>;

  SdlAudioOutput(Audio& audio, Log& log);
  SdlAudioOutput(Mixer mixer, Log& log);
  ~SdlAudioOutput();
  SdlAudioOutput(const SdlAudioOutput&) = delete;
  SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

  bool playing() const { return device_ != 0; }
  int sampleRate() const { return rate_; }
  int channels() const { return channels_; }

 private:
  static void fill(void* self, uint8_t* stream, int bytes);
  void open(Log& log);

  Mixer mixer_;
  uint32_t device_ = 0;
  bool sdlAudioUp_ = false;
  int rate_ = 0;
  int channels_ = 0;
};

}  // namespace engine
