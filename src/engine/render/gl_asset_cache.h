// The textures and models the GL renderer has uploaded, by asset path. Each is read from the
// asset folder the first time something names it and kept for the run; one that cannot be had is
// said once in the log and then drawn without (untextured, or not at all for a model).
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/gl_mesh.h"
#include "engine/render/gl_texture.h"
#include "engine/render/material.h"

namespace engine {

class Log;

struct GlModelPart {
  std::unique_ptr<GlMesh> mesh;
  Material material;
};

struct GlModel {
  std::vector<GlModelPart> parts;
  Vec3 boundsMin, boundsMax;
};

class GlAssetCache {
 public:
  GlAssetCache(Log& log, std::filesystem::path assetRoot);

  void setAssetRoot(std::filesystem::path root) { root_ = std::move(root); }
  // Null when the texture cannot be had.
  const GlTexture* texture(const std::string& path, GlTexture::Wrap wrap = GlTexture::Wrap::Repeat);
  const GlModel* model(const std::string& path);

 private:
  Log& log_;
  std::filesystem::path root_;
  std::map<std::pair<std::string, GlTexture::Wrap>, std::unique_ptr<GlTexture>> textures_;
  std::map<std::string, std::unique_ptr<GlModel>> models_;
};

}  // namespace engine
