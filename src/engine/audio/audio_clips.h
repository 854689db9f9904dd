// Loads sound clips by asset path and keeps them, so every source naming "audio/horn1.wav" shares
// one copy of the samples. Only paths inside the asset folder are served.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/data/asset_dir.h"

namespace engine {

class AudioClips {
 public:
  explicit AudioClips(std::filesystem::path assetRoot = defaultAssetDir());

  // `path` is relative to the asset root, with '/' separators. Absolute paths and ".." parts are
  // refused. Null with `error` set when the clip cannot be had.
  std::shared_ptr<AudioClip> get(const std::string& path, std::string& error);

  const std::filesystem::path& assetRoot() const { return root_; }
  std::size_t cachedCount() const { return cache_.size(); }

 private:
  std::filesystem::path root_;
  std::map<std::string, std::shared_ptr<AudioClip>> cache_;
};

}  // namespace engine
