// A sound held in memory as mono float samples. Clips are shared: every source that plays one
// holds the same samples, and the mixer reads them from the audio thread without copying.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
 public:
  AudioClip(std::string name, int sampleRate, std::vector<float> samples);

  const std::string& name() const { return name_; }
  int sampleRate() const { return sampleRate_; }
  // Mono, each within -1..1.
  const std::vector<float>& samples() const { return samples_; }
  // Seconds.
  double length() const;

  // Reads a RIFF/WAVE file of 8- or 16-bit PCM, mono or stereo (mixed down to mono). A file that
  // is not such a WAV gives null and says why in `error`.
  static std::shared_ptr<AudioClip> loadWav(const std::filesystem::path& file, std::string& error);
  // Parses WAV bytes already in memory; `name` is what the clip will be called.
  static std::shared_ptr<AudioClip> parseWav(const std::string& name,
                                             const std::vector<unsigned char>& bytes,
                                             std::string& error);
  // Samples outside -1..1 are clamped; a rate below 1 is refused (null).
  static std::shared_ptr<AudioClip> fromSamples(std::string name, int sampleRate,
                                                std::vector<float> samples);

 private:
  std::string name_;
  int sampleRate_;
  std::vector<float> samples_;
};

}  // namespace engine
