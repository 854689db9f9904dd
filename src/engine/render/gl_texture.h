// A texture on the GPU, with mipmaps so that distant grass and road do not shimmer. Repeats in
// both directions, or only across (a strip of foam along a shore, whose far edge must not bleed
// into its near one), or not at all (pictures for the widgets).
#pragma once

#include <cstdint>

#include "engine/render/image_file.h"

namespace engine {

class GlTexture {
 public:
  enum class Wrap { Repeat, RepeatAcross, Clamp };

  GlTexture(const ImagePixels& data, Wrap wrap);
  // One texel of one colour (the stand-in where a surface has no texture).
  GlTexture(uint8_t r, uint8_t g, uint8_t b, uint8_t a);
  ~GlTexture();
  GlTexture(const GlTexture&) = delete;
  GlTexture& operator=(const GlTexture&) = delete;

  void bind(int unit) const;
  unsigned id() const { return id_; }
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  unsigned id_ = 0;
  int width_ = 1, height_ = 1;
};

}  // namespace engine
