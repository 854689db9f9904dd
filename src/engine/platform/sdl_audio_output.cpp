#include "engine/platform/sdl_audio_output.h"

#include <cstring>
#include <utility>

#include <SDL2/SDL.h>

#include "engine/audio/audio.h"
#include "engine/log/log.h"
#include "engine/platform/alsa_quiet.h"

namespace engine {

SdlAudioOutput::SdlAudioOutput(Audio& audio, Log& log)
    : SdlAudioOutput([&audio](float* out, int frames, int rate,
                              int channels) { audio.mix(out, frames, rate, channels); },
                     log) {}

SdlAudioOutput::SdlAudioOutput(Mixer mixer, Log& log) : mixer_(std::move(mixer)) {
  open(log);
}

void SdlAudioOutput::open(Log& log) {
  silenceAlsaErrors();
  sdlAudioUp_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (sdlAudioUp_) {
    SDL_AudioSpec want{}, have{};
    want.freq = 48000;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &SdlAudioOutput::fill;
    want.userdata = this;
    // The mixer takes any rate and channel count; letting SDL keep the device's own saves a
    // conversion. The sample format stays ours and SDL converts it if it must.
    device_ =
        SDL_OpenAudioDevice(nullptr, 0, &want, &have,
                            SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
    if (device_ != 0) {
      rate_ = have.freq;
      channels_ = have.channels;
      SDL_PauseAudioDevice(device_, 0);
      return;
    }
  }
  log.infof("no audio device: running silent ({})", SDL_GetError());
  // Without a device the audio subsystem would only keep a thread watching for one.
  if (sdlAudioUp_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  sdlAudioUp_ = false;
}

SdlAudioOutput::~SdlAudioOutput() {
  // Closing waits for the audio thread, so the mixer is never called after this.
  if (device_) SDL_CloseAudioDevice(device_);
  if (sdlAudioUp_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioOutput::fill(void* self, uint8_t* stream, int bytes) {
  auto* out = static_cast<SdlAudioOutput*>(self);
  int frames = bytes / static_cast<int>(sizeof(float)) / (out->channels_ > 0 ? out->channels_ : 1);
  std::memset(stream, 0, static_cast<std::size_t>(bytes));
  if (out->mixer_ && out->channels_ > 0)
    out->mixer_(reinterpret_cast<float*>(stream), frames, out->rate_, out->channels_);
}

}  // namespace engine
