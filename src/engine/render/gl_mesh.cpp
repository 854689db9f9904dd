/*
 * Uploads a mesh's vertices and indices once, at construction, and draws them as indexed
 * triangles. The vertex array remembers the layout and the buffers, so draw needs only that one
 * binding, with the shader already chosen by the caller.
 */
#include "engine/render/gl_mesh.h"
#include "engine/render/gl_vertex_layout.h"

#include <cstddef>

#include <epoxy/gl.h>

namespace engine {

GlMesh::GlMesh(const MeshData& data) : count_(static_cast<int>(data.indices.size())) {
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glGenBuffers(1, &ebo_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)),
               data.vertices.data(), GL_STATIC_DRAW);
  // The index buffer's binding is stored in the vertex array, so it must happen while vao_ is
  // bound and must not be undone before vao_ is unbound.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(data.indices.size() * sizeof(uint32_t)), data.indices.data(),
               GL_STATIC_DRAW);
  floatAttribute(0, 3, sizeof(MeshVertex), offsetof(MeshVertex, position));
  floatAttribute(1, 3, sizeof(MeshVertex), offsetof(MeshVertex, normal));
  floatAttribute(2, 2, sizeof(MeshVertex), offsetof(MeshVertex, uv));
  glBindVertexArray(0);
}

GlMesh::~GlMesh() {
  glDeleteBuffers(1, &ebo_);
  glDeleteBuffers(1, &vbo_);
  glDeleteVertexArrays(1, &vao_);
}

void GlMesh::draw() const {
  glBindVertexArray(vao_);
  // The null pointer is a byte offset of zero into the bound index buffer, not a missing array.
  glDrawElements(GL_TRIANGLES, count_, GL_UNSIGNED_INT, nullptr);
}

}  // namespace engine
