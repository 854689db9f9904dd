// A mesh uploaded to the GPU: a vertex array with positions, normals and texture coordinates,
// and its indices.
#pragma once

#include "engine/render/mesh_data.h"

namespace engine {

class GlMesh {
 public:
  explicit GlMesh(const MeshData& data);
  ~GlMesh();
  GlMesh(const GlMesh&) = delete;
  GlMesh& operator=(const GlMesh&) = delete;

  void draw() const;

 private:
  unsigned vao_ = 0, vbo_ = 0, ebo_ = 0;
  int count_ = 0;
};

}  // namespace engine
