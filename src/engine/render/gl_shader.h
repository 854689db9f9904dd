// A linked GL shader program. Needs a current GL context; kept out of headers the game includes.
#pragma once

#include <string>

namespace engine {

struct Mat4;
struct Vec3;
struct Color;

class GlShader {
 public:
  GlShader() = default;
  ~GlShader();
  GlShader(const GlShader&) = delete;
  GlShader& operator=(const GlShader&) = delete;

  // Compiles and links; on failure returns false with the driver's message in `error`.
  bool build(const char* vertexSource, const char* fragmentSource, std::string& error);
  void use() const;
  int uniform(const char* name) const;
  void set(const char* name, const Mat4& m) const;
  void set(const char* name, Vec3 v) const;
  void set(const char* name, Color c) const;
  void set(const char* name, int v) const;

 private:
  unsigned program_ = 0;
};

}  // namespace engine
