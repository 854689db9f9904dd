// The sun's shadow map: a square depth texture the world is drawn into from the sun's side, then
// read with hardware comparison (four filtered taps) by the lit pass.
#pragma once

namespace engine {

class GlShadowMap {
 public:
  explicit GlShadowMap(int size);
  ~GlShadowMap();
  GlShadowMap(const GlShadowMap&) = delete;
  GlShadowMap& operator=(const GlShadowMap&) = delete;

  bool ok() const { return ok_; }
  int size() const { return size_; }
  // Binds the map for drawing and clears it; the caller binds its own target again after.
  void begin() const;
  void bindTexture(int unit) const;

 private:
  unsigned fbo_ = 0, depth_ = 0;
  int size_;
  bool ok_ = false;
};

}  // namespace engine
