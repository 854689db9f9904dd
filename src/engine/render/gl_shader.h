// A linked GL shader program. Needs a current GL context; kept out of headers the game includes.
#pragma once

#include <string>

namespace engine {

struct Mat4;
struct Vec2;
struct Vec3;
struct Color;

class GlShader {
 public:
  GlShader() = default;
  ~GlShader();
  GlShader(const GlShader&) = delete;
  GlShader& operator=(const GlShader&) = delete;

  // Compiles and links; on failure returns false with the driver's message in `error`.
  // `defines` ("#define WATER\n") go in after the sources' #version line, so one source serves
  // several variants.
  bool build(const char* vertexSource, const char* fragmentSource, std::string& error,
             const std::string& defines = "");
  void use() const;
  int uniform(const char* name) const;
  void set(const char* name, const Mat4& m) const;
  void set(const char* name, Vec3 v) const;
  void set(const char* name, Color c) const;
  void set(const char* name, int v) const;
  void set(const char* name, float v) const;
  void set(const char* name, Vec2 v) const;

  // By location, for uniforms set once per draw: looking names up each time costs the driver.
  static void set(int location, const Mat4& m);
  static void set(int location, Vec3 v);
  static void set(int location, Color c);
  static void set(int location, float v);
  static void set(int location, Vec2 v);
  static void setInt(int location, int v);
  // A 3x3 matrix, column-major.
  static void setMat3(int location, const float* m);
  // `count` vec4s.
  static void setVec4s(int location, int count, const float* v);

 private:
  unsigned program_ = 0;
};

}  // namespace engine
