// The one way the renderer tells GL where a float attribute of its vertices lies: the vertex
// array and the buffer are bound by the caller, and the offset is a member's place in its vertex.
#pragma once

#include <epoxy/gl.h>

#include <cstddef>
#include <cstdint>

namespace engine {

inline void floatAttribute(GLuint index, GLint size, std::size_t stride, std::size_t offset) {
  glEnableVertexAttribArray(index);
  glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(stride),
                        // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes offsets as pointers
                        reinterpret_cast<void*>(static_cast<std::uintptr_t>(offset)));
}

}  // namespace engine
