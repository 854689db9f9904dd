/*
 * Loads textures and models on first request and keeps them, owned here through unique_ptr, so the
 * returned pointers are borrowed. A slot enters the map before loading is tried; a reported
 * failure leaves it null, and later requests return null without reading the file or logging
 * again.
 */
#include "engine/render/gl_asset_cache.h"

#include "engine/data/asset_path.h"
#include "engine/log/log.h"
#include "engine/render/gltf_loader.h"

namespace engine {

GlAssetCache::GlAssetCache(Log& log, std::filesystem::path assetRoot)
    : log_(log), root_(std::move(assetRoot)) {}

const GlTexture* GlAssetCache::texture(const std::string& path, GlTexture::Wrap wrap) {
  if (path.empty()) return nullptr;
  // The wrap mode is part of the key: one image asked for with two modes becomes two textures.
  auto key = std::make_pair(path, wrap);
  if (auto it = textures_.find(key); it != textures_.end()) return it->second.get();
  std::unique_ptr<GlTexture>& slot = textures_[key];
  std::string error = assetPathProblem(path);
  if (error.empty()) {
    ImagePixels pixels;
    if (readImageFile(root_ / path, pixels, error))
      slot = std::make_unique<GlTexture>(pixels, wrap);
  }
  if (!slot) log_.errorf("renderer: texture {} is drawn without: {}", path, error);
  return slot.get();
}

const GlModel* GlAssetCache::model(const std::string& path) {
  if (auto it = models_.find(path); it != models_.end()) return it->second.get();
  std::unique_ptr<GlModel>& slot = models_[path];
  std::string error = assetPathProblem(path);
  std::optional<ModelData> data;
  if (error.empty()) data = GltfLoader::load(root_ / path, path, error);
  if (!data) {
    log_.errorf("renderer: {}; it is not drawn", error);
    return nullptr;
  }
  slot = std::make_unique<GlModel>();
  slot->boundsMin = data->boundsMin;
  slot->boundsMax = data->boundsMax;
  // `data` is local and not used after this loop, so its materials can be moved out.
  for (ModelPart& p : data->parts)
    slot->parts.push_back({std::make_unique<GlMesh>(p.mesh), std::move(p.material)});
  return slot.get();
}

}  // namespace engine
