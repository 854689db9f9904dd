/*
 * Adds up the sizes of a model's parts and finds the box around their vertices. The counts are
 * worked out on each call, but the bounds are stored, so updateBounds must run again after
 * vertices change.
 */
#include "engine/render/model_data.h"

#include <algorithm>

namespace engine {

std::size_t ModelData::vertexCount() const {
  std::size_t n = 0;
  for (const ModelPart& p : parts)
    n += p.mesh.vertices.size();
  return n;
}

std::size_t ModelData::triangleCount() const {
  std::size_t n = 0;
  for (const ModelPart& p : parts)
    n += p.mesh.indices.size() / 3;
  return n;
}

void ModelData::updateBounds() {
  bool any = false;
  for (const ModelPart& p : parts) {
    for (const MeshVertex& v : p.mesh.vertices) {
      // The first vertex sets both corners. Starting from zero would pull the origin in: vertices
      // at x = 2 and x = 5 must give 2 to 5, not 0 to 5.
      if (!any) {
        boundsMin = boundsMax = v.position;
        any = true;
        continue;
      }
      boundsMin = {std::min(boundsMin.x, v.position.x), std::min(boundsMin.y, v.position.y),
                   std::min(boundsMin.z, v.position.z)};
      boundsMax = {std::max(boundsMax.x, v.position.x), std::max(boundsMax.y, v.position.y),
                   std::max(boundsMax.z, v.position.z)};
    }
  }
  if (!any) boundsMin = boundsMax = Vec3{};
}

}  // namespace engine
