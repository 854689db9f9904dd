// A font baked into one greyscale bitmap with stb_truetype, and the layout of text with it. Pure
// CPU work: the UI pass uploads the bitmap once and draws the glyph quads this class lays out.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct GlyphQuad {
  Vec2 min, max;      // pixels, y down
  Vec2 uvMin, uvMax;  // in the atlas
};

class FontAtlas {
 public:
  static constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  static constexpr float kBakeSize = 48;
  static constexpr int kAtlasSize = 1024;
  // Basic Latin and Latin-1; anything else shows as '?'.
  static constexpr int kFirstCodepoint = 32;
  static constexpr int kLastCodepoint = 255;

  bool load(const std::filesystem::path& fontFile, std::string& error);

  int width() const { return kAtlasSize; }
  int height() const { return kAtlasSize; }
  const std::vector<uint8_t>& bitmap() const { return bitmap_; }

  // Width in pixels of one line of UTF-8 text at `size` pixels.
  float measure(std::string_view text, float size) const;
  // The distance from the top of a line to its baseline at `size` pixels.
  float ascent(float size) const { return ascent_ * size / kBakeSize; }
  float lineHeight(float size) const { return size * 1.2f; }
  // Calls `quad` for each visible glyph of one line whose baseline starts at `origin`.
  void layout(std::string_view text, float size, Vec2 origin,
              const std::function<void(const GlyphQuad&)>& quad) const;

  static std::vector<uint32_t> decodeUtf8(std::string_view text);

 private:
  struct Glyph {
    uint16_t x0, y0, x1, y1;
    float xoff, yoff, xoff2, yoff2, advance;
  };
  const Glyph& glyph(uint32_t codepoint) const;

  std::vector<uint8_t> bitmap_;
  std::vector<Glyph> glyphs_;
  float ascent_ = 0;
};

}  // namespace engine
