// A model as the renderer draws it: parts, each one mesh with one material, in the world's own
// frame (left-handed, +Z forward, +X right) and units (metres). Loaded from glTF files by
// GltfLoader; pure CPU data, so tests and tools can read models without a window.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/render/material.h"
#include "engine/render/mesh_data.h"

namespace engine {

struct ModelPart {
  MeshData mesh;
  Material material;
};

struct ModelData {
  std::vector<ModelPart> parts;
  Vec3 boundsMin, boundsMax;

  std::size_t vertexCount() const;
  std::size_t triangleCount() const;
  // Recomputes the bounds from the parts' vertices; empty models get zero bounds.
  void updateBounds();
};

}  // namespace engine
