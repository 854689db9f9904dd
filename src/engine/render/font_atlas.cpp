/*
 * Reads a TrueType file, packs its glyphs into a square greyscale bitmap and turns UTF-8 text into
 * quads that sample it. Until a `load` has succeeded, `measure` returns 0 and `layout` emits
 * nothing. Both walk the same decoded code points and advances, so a measured width matches how
 * far the pen travels. Metrics are stored at kBakeSize and scaled to the asked size.
 */
#include "engine/render/font_atlas.h"

#include <fstream>
#include <iterator>

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

namespace engine {

bool FontAtlas::load(const std::filesystem::path& fontFile, std::string& error) {
  std::ifstream in(fontFile, std::ios::binary);
  std::vector<unsigned char> ttf((std::istreambuf_iterator<char>(in)), {});
  if (ttf.empty()) {
    error = "cannot read the font " + fontFile.string();
    return false;
  }
  stbtt_fontinfo info;
  if (!stbtt_InitFont(&info, ttf.data(), stbtt_GetFontOffsetForIndex(ttf.data(), 0))) {
    error = fontFile.string() + " is not a font stb_truetype can read";
    return false;
  }
  int asc = 0, desc = 0, gap = 0;
  stbtt_GetFontVMetrics(&info, &asc, &desc, &gap);
  // Font units become pixels at the bake size, 48; ascent() scales on from there.
  ascent_ = static_cast<float>(asc) * stbtt_ScaleForPixelHeight(&info, kBakeSize);

  bitmap_.assign(static_cast<std::size_t>(kAtlasSize) * kAtlasSize, 0);
  const int count = kLastCodepoint - kFirstCodepoint + 1;
  std::vector<stbtt_packedchar> packed(count);
  stbtt_pack_context pack;
  // Stride 0 means the rows are tightly packed, and the 1 pixel of padding keeps neighbouring
  // glyphs apart when the atlas is sampled.
  if (!stbtt_PackBegin(&pack, bitmap_.data(), kAtlasSize, kAtlasSize, 0, 1, nullptr)) {
    error = "cannot start packing the font atlas";
    return false;
  }
  int ok =
      stbtt_PackFontRange(&pack, ttf.data(), 0, kBakeSize, kFirstCodepoint, count, packed.data());
  stbtt_PackEnd(&pack);
  if (!ok) {
    error = "the glyphs of " + fontFile.string() + " do not fit the font atlas";
    return false;
  }
  // One entry per code point, in order from kFirstCodepoint, which is what lets glyph() index by
  // subtraction.
  glyphs_.clear();
  for (const auto& p : packed)
    glyphs_.push_back({p.x0, p.y0, p.x1, p.y1, p.xoff, p.yoff, p.xoff2, p.yoff2, p.xadvance});
  return true;
}

std::vector<uint32_t> FontAtlas::decodeUtf8(std::string_view text) {
  std::vector<uint32_t> out;
  for (std::size_t i = 0; i < text.size();) {
    auto c = static_cast<unsigned char>(text[i]);
    int extra = c < 0x80           ? 0
                : (c >> 5) == 0x6  ? 1
                : (c >> 4) == 0xE  ? 2
                : (c >> 3) == 0x1E ? 3
                                   : -1;
    bool truncated = extra > 0 && i + static_cast<std::size_t>(extra) >= text.size();
    if (extra < 0 || truncated) {
      out.push_back('?');  // a stray byte: show something rather than drop it
      ++i;
      continue;
    }
    // The mask drops the length bits of the lead byte: 0x1F, 0x0F or 0x07 is kept for 1, 2 or 3
    // extra bytes. C3 A9 gives 3, then 3 << 6 | 0x29 = 233.
    uint32_t cp = extra == 0 ? c : c & (0x3F >> extra);
    bool bad = false;
    for (int k = 1; k <= extra; ++k) {
      auto cc = static_cast<unsigned char>(text[i + k]);
      if ((cc & 0xC0) != 0x80) bad = true;
      cp = (cp << 6) | (cc & 0x3F);
    }
    out.push_back(bad ? '?' : cp);
    // A broken sequence skips only its lead byte, so a plain letter after it is still read.
    i += bad ? 1 : static_cast<std::size_t>(extra) + 1;
  }
  return out;
}

const FontAtlas::Glyph& FontAtlas::glyph(uint32_t codepoint) const {
  if (codepoint < static_cast<uint32_t>(kFirstCodepoint) ||
      codepoint > static_cast<uint32_t>(kLastCodepoint))
    codepoint = '?';
  return glyphs_.at(codepoint - kFirstCodepoint);
}

float FontAtlas::measure(std::string_view text, float size) const {
  // With an empty table the at() in glyph() would throw.
  if (glyphs_.empty()) return 0;
  float w = 0;
  for (uint32_t cp : decodeUtf8(text))
    w += glyph(cp).advance;
  return w * size / kBakeSize;
}

void FontAtlas::layout(std::string_view text, float size, Vec2 origin,
                       const std::function<void(const GlyphQuad&)>& quad) const {
  if (glyphs_.empty()) return;
  const float k = size / kBakeSize;
  const float inv = 1.0f / kAtlasSize;
  float x = origin.x;
  for (uint32_t cp : decodeUtf8(text)) {
    const Glyph& g = glyph(cp);
    // A blank glyph such as the space has an empty box: nothing to draw, but the pen still moves
    // on.
    if (g.x1 > g.x0 && g.y1 > g.y0)
      quad(GlyphQuad{{x + g.xoff * k, origin.y + g.yoff * k},
                     {x + g.xoff2 * k, origin.y + g.yoff2 * k},
                     {g.x0 * inv, g.y0 * inv},
                     {g.x1 * inv, g.y1 * inv}});
    x += g.advance * k;
  }
}

}  // namespace engine
