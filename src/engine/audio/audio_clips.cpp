#include "engine/audio/audio_clips.h"

namespace engine {
namespace {

// Empty when the path may be served, else why not.
std::string checkRelative(const std::string& path) {
  if (path.empty()) return "an empty clip path";
  std::filesystem::path p(path);
  if (p.is_absolute() || p.has_root_name() || p.has_root_directory() || path.front() == '/' ||
      path.front() == '\\') {
    return "clip path '" + path + "' must be relative to the asset folder";
  }
  for (const auto& part : p) {
    if (part == "..") return "clip path '" + path + "' may not leave the asset folder";
  }
  if (path.find('\\') != std::string::npos) {
    return "clip path '" + path + "' must use '/' separators";
  }
  return {};
}

}  // namespace

AudioClips::AudioClips(std::filesystem::path assetRoot) : root_(std::move(assetRoot)) {}

std::shared_ptr<AudioClip> AudioClips::get(const std::string& path, std::string& error) {
  if (auto why = checkRelative(path); !why.empty()) {
    error = why;
    return nullptr;
  }
  std::string key = std::filesystem::path(path).lexically_normal().generic_string();
  if (auto it = cache_.find(key); it != cache_.end()) return it->second;
  auto clip = AudioClip::loadWav(root_ / key, error);
  if (clip) cache_.emplace(key, clip);
  return clip;
}

}  // namespace engine
