/*
 * Checks and normalises an asset path, then serves the clip from the cache or loads it.
 */
#include "engine/audio/audio_clips.h"

#include "engine/data/asset_path.h"

namespace engine {

AudioClips::AudioClips(std::filesystem::path assetRoot) : root_(std::move(assetRoot)) {}

std::shared_ptr<AudioClip> AudioClips::get(const std::string& path, std::string& error) {
  if (auto why = assetPathProblem(path); !why.empty()) {
    error = why;
    return nullptr;
  }
  // "audio/./horn1.wav" and "audio/horn1.wav" become the same key, hence one copy.
  std::string key = std::filesystem::path(path).lexically_normal().generic_string();
  if (auto it = cache_.find(key); it != cache_.end()) return it->second;
  auto clip = AudioClip::loadWav(root_ / key, error);
  // Failures are not kept, so a later call tries the file again.
  if (clip) cache_.emplace(key, clip);
  return clip;
}

}  // namespace engine
