// The offscreen framebuffer the GL renderer draws into. Drawing off-screen and copying to the
// window at the end keeps the finished frame readable for screenshots at any time, whatever the
// window system does with its own buffers after a swap.
#pragma once

#include <cstdint>
#include <vector>

namespace engine {

class GlFrameTarget {
 public:
  GlFrameTarget() = default;
  ~GlFrameTarget();
  GlFrameTarget(const GlFrameTarget&) = delete;
  GlFrameTarget& operator=(const GlFrameTarget&) = delete;

  // (Re)creates the buffers when the size changed; false if the driver refuses the framebuffer.
  bool resize(int width, int height);
  void bind() const;
  // Copies the picture to the window's own framebuffer.
  void present() const;
  // RGBA rows, top row first.
  std::vector<uint8_t> readPixels() const;

  int width() const { return width_; }
  int height() const { return height_; }

 private:
  void release();

  unsigned fbo_ = 0, color_ = 0, depth_ = 0;
  int width_ = 0, height_ = 0;
};

}  // namespace engine
