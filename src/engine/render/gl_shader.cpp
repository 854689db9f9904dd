/*
 * Compiles a vertex and a fragment shader, links them into one program and sets its uniforms.
 * build has to succeed first, and use has to make the program current before a setter is called,
 * since GL writes uniforms to the program in use. The setters that take a name look up its
 * location on each call, while the static ones take a location found earlier with uniform.
 */
#include "engine/render/gl_shader.h"

#include <epoxy/gl.h>

#include "engine/core/math.h"
#include "engine/render/mat4.h"

namespace engine {

namespace {

std::string infoLog(GLuint id, bool program) {
  GLint len = 0;
  program ? glGetProgramiv(id, GL_INFO_LOG_LENGTH, &len)
          : glGetShaderiv(id, GL_INFO_LOG_LENGTH, &len);
  // The length GL reports includes the closing null, so a log of "abc" and a newline arrives as 5
  // characters and is trimmed to 3 below.
  std::string text(len > 0 ? static_cast<std::size_t>(len) : 0, '\0');
  if (len > 0)
    program ? glGetProgramInfoLog(id, len, nullptr, text.data())
            : glGetShaderInfoLog(id, len, nullptr, text.data());
  while (!text.empty() && (text.back() == '\0' || text.back() == '\n'))
    text.pop_back();
  return text;
}

std::string withDefines(const char* source, const std::string& defines) {
  std::string text(source);
  if (defines.empty()) return text;
  // GLSL wants #version ahead of other directives, so the defines go in after the first line and
  // that line must be the #version. A source without a newline comes back unchanged.
  std::size_t eol = text.find('\n');
  return eol == std::string::npos ? text : text.insert(eol + 1, defines);
}

// Returns 0 on failure, which GL does not use as a shader's id, after putting the driver's log in
// the error and deleting the shader.
GLuint compile(GLenum kind, const std::string& text, std::string& error) {
  GLuint s = glCreateShader(kind);
  const char* source = text.c_str();
  glShaderSource(s, 1, &source, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    error = std::string(kind == GL_VERTEX_SHADER ? "vertex" : "fragment") +
            " shader did not compile: " + infoLog(s, false);
    glDeleteShader(s);
    return 0;
  }
  return s;
}

}  // namespace

GlShader::~GlShader() {
  if (program_) glDeleteProgram(program_);
}

bool GlShader::build(const char* vertexSource, const char* fragmentSource, std::string& error,
                     const std::string& defines) {
  GLuint vs = compile(GL_VERTEX_SHADER, withDefines(vertexSource, defines), error);
  if (!vs) return false;
  GLuint fs = compile(GL_FRAGMENT_SHADER, withDefines(fragmentSource, defines), error);
  if (!fs) {
    // The vertex shader has already compiled and would leak if only the fragment shader's failure
    // were handled.
    glDeleteShader(vs);
    return false;
  }
  GLuint p = glCreateProgram();
  glAttachShader(p, vs);
  glAttachShader(p, fs);
  glLinkProgram(p);
  // Deleting attached shaders only marks them; GL frees them when the program goes, so both the
  // success and the failure path are covered here.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(p, GL_LINK_STATUS, &ok);
  if (!ok) {
    error = "shader program did not link: " + infoLog(p, true);
    glDeleteProgram(p);
    return false;
  }
  // The old program is replaced only now, so a failed rebuild leaves the previous one usable.
  // Locations looked up before a rebuild belong to the old program and must be fetched again.
  if (program_) glDeleteProgram(program_);
  program_ = p;
  return true;
}

void GlShader::use() const {
  glUseProgram(program_);
}

// Gives -1 for a name the linked program does not use, and GL silently ignores a value set at -1.
int GlShader::uniform(const char* name) const {
  return glGetUniformLocation(program_, name);
}

void GlShader::set(const char* name, const Mat4& m) const {
  // GL_FALSE means no transposing, so the matrix data has to be column-major.
  glUniformMatrix4fv(uniform(name), 1, GL_FALSE, m.data());
}

void GlShader::set(const char* name, Vec3 v) const {
  glUniform3f(uniform(name), v.x, v.y, v.z);
}

void GlShader::set(const char* name, Color c) const {
  glUniform4f(uniform(name), c.r, c.g, c.b, c.a);
}

// Also the way to point a sampler at its texture unit, which GL takes as an integer.
void GlShader::set(const char* name, int v) const {
  glUniform1i(uniform(name), v);
}

void GlShader::set(const char* name, float v) const {
  glUniform1f(uniform(name), v);
}

void GlShader::set(const char* name, Vec2 v) const {
  glUniform2f(uniform(name), v.x, v.y);
}

void GlShader::set(int location, const Mat4& m) {
  glUniformMatrix4fv(location, 1, GL_FALSE, m.data());
}

void GlShader::set(int location, Vec3 v) {
  glUniform3f(location, v.x, v.y, v.z);
}

void GlShader::set(int location, Color c) {
  glUniform4f(location, c.r, c.g, c.b, c.a);
}

void GlShader::set(int location, float v) {
  glUniform1f(location, v);
}

void GlShader::set(int location, Vec2 v) {
  glUniform2f(location, v.x, v.y);
}

// Has its own name, so an integer argument is not mistaken for the float overload that also takes
// a location.
void GlShader::setInt(int location, int v) {
  glUniform1i(location, v);
}

void GlShader::setMat3(int location, const float* m) {
  glUniformMatrix3fv(location, 1, GL_FALSE, m);
}

// Reads four floats per vector, so v must hold at least count * 4 of them: 16 for a count of 4.
void GlShader::setVec4s(int location, int count, const float* v) {
  glUniform4fv(location, count, v);
}

}  // namespace engine
