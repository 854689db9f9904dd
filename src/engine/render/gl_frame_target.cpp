/*
 * Owns a framebuffer with a colour and a depth-stencil renderbuffer, and moves its picture to the
 * window or into memory. resize has to succeed before bind, present or readPixels have a picture
 * to work on. The ids and the size change together: release zeroes them all, and a zero fbo_ means
 * there is no target.
 */
#include "engine/render/gl_frame_target.h"

#include <cstring>

#include <epoxy/gl.h>

namespace engine {

GlFrameTarget::~GlFrameTarget() {
  release();
}

// Zeroing the ids and size makes a second call harmless and forces the next resize to build anew.
void GlFrameTarget::release() {
  if (depth_) glDeleteRenderbuffers(1, &depth_);
  if (color_) glDeleteRenderbuffers(1, &color_);
  if (fbo_) glDeleteFramebuffers(1, &fbo_);
  fbo_ = color_ = depth_ = 0;
  width_ = height_ = 0;
}

bool GlFrameTarget::resize(int width, int height) {
  if (width < 1) width = 1;
  if (height < 1) height = 1;
  // Calling this every frame is cheap, since an unchanged size returns before any GL call. Sizes
  // below 1 were raised first, so a 0x0 request compares as 1x1.
  if (fbo_ && width == width_ && height == height_) return true;
  release();
  glGenFramebuffers(1, &fbo_);
  glGenRenderbuffers(1, &color_);
  glGenRenderbuffers(1, &depth_);
  glBindRenderbuffer(GL_RENDERBUFFER, color_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
  glBindRenderbuffer(GL_RENDERBUFFER, depth_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth_);
  bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  width_ = width;
  height_ = height;
  // A refused framebuffer is dropped at once, so the next call tries again even at the same size.
  if (!ok) release();
  return ok;
}

void GlFrameTarget::bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  // The viewport is not part of a framebuffer's state, so it is set again with each bind.
  glViewport(0, 0, width_, height_);
}

void GlFrameTarget::present() const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  // Source and destination rectangles are equal, so pixels are copied one to one without scaling.
  glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

std::vector<uint8_t> GlFrameTarget::readPixels() const {
  std::vector<uint8_t> pixels(static_cast<std::size_t>(width_) * height_ * 4);
  if (!fbo_) return {};
  glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
  // Rows are packed without padding, which the row arithmetic below relies on.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  // GL counts rows from the bottom; pictures on disk start at the top.
  std::size_t row = static_cast<std::size_t>(width_) * 4;
  std::vector<uint8_t> line(row);
  // Swaps rows from both ends towards the middle. With a height of 5 it swaps 0 with 4 and 1 with
  // 3, and row 2 stays in place.
  for (int y = 0; y < height_ / 2; ++y) {
    uint8_t* a = pixels.data() + y * row;
    uint8_t* b = pixels.data() + (height_ - 1 - y) * row;
    std::memcpy(line.data(), a, row);
    std::memcpy(a, b, row);
    std::memcpy(b, line.data(), row);
  }
  return pixels;
}

}  // namespace engine
