// The HUD font: UTF-8 read the way players' names and labels are written, and text measured and
// laid out in the pixels it will take on screen.
#include <gtest/gtest.h>

#include "engine/render/font_atlas.h"

namespace {

using engine::FontAtlas;

// A byte string and the codepoints it must decode to. Malformed input is part of the table, with a
// question mark for what can't be read.
struct Utf8Case {
  const char* name;
  std::string text;
  std::vector<uint32_t> codepoints;
};

void PrintTo(const Utf8Case& c, std::ostream* os) {
  *os << c.name;
}

class Utf8Test : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8Test, DecodesToCodepoints) {
  EXPECT_EQ(FontAtlas::decodeUtf8(GetParam().text), GetParam().codepoints);
}

// In latin1 the low five bits of C3 (3) are shifted up by six and joined to the low six bits of BC
// (60), giving 252 or FC. The stray case is split into two literals because the b would otherwise
// be read as a further hex digit.
INSTANTIATE_TEST_SUITE_P(Texts, Utf8Test,
                         ::testing::Values(Utf8Case{"ascii", "Go!", {'G', 'o', '!'}},
                                           Utf8Case{"latin1", "\xC3\xBC", {0xFC}},
                                           Utf8Case{"three_bytes", "\xE2\x82\xAC", {0x20AC}},
                                           Utf8Case{"four_bytes", "\xF0\x9F\x9A\x9A", {0x1F69A}},
                                           Utf8Case{"stray_continuation",
                                                    "a\x80"
                                                    "b",
                                                    {'a', '?', 'b'}},
                                           Utf8Case{"cut_short", "a\xC3", {'a', '?'}}),
                         [](const auto& info) { return std::string(info.param.name); });

class FontAtlasTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    // A skip raised in SetUp also keeps the test body from running, so a machine without the font
    // skips these tests instead of failing them.
    if (!font.load(FontAtlas::kDefaultFont, error)) GTEST_SKIP() << error;
  }
  FontAtlas font;
};

TEST_F(FontAtlasTest, WidthGrowsWithTextAndScalesWithSize) {
  float one = font.measure("8", 20);
  EXPECT_GT(one, 5);
  // Widths simply add up and scale with the size, so a caller can measure once and work out the
  // rest.
  EXPECT_NEAR(font.measure("88", 20), 2 * one, 1e-3);
  EXPECT_NEAR(font.measure("8", 40), 2 * one, 1e-3);
  EXPECT_LT(font.measure("i", 20), font.measure("W", 20));
}

TEST_F(FontAtlasTest, LayoutStaysOnTheLineAndInsideTheAtlas) {
  int quads = 0;
  float lastX = -1;
  // The given point is the start of the baseline, and y grows downwards. At size 30 the glyphs
  // must stay between y 70 and 109.
  font.layout("Hello, Rigway", 30, {10, 100}, [&](const engine::GlyphQuad& q) {
    ++quads;
    EXPECT_GT(q.min.x, lastX) << "glyphs advance left to right";
    lastX = q.min.x;
    EXPECT_LE(q.max.y, 100 + 30 * 0.3f) << "nothing far below the baseline";
    EXPECT_GE(q.min.y, 100 - 30) << "nothing above the line";
    for (float uv : {q.uvMin.x, q.uvMin.y, q.uvMax.x, q.uvMax.y}) {
      EXPECT_GE(uv, 0);
      EXPECT_LE(uv, 1);
    }
  });
  // Six quads for the first word with its comma and six for the second. The space moves the pen
  // but draws nothing.
  EXPECT_EQ(quads, 12) << "every visible character, no quad for the space";
}

TEST_F(FontAtlasTest, CharactersOutsideTheAtlasShowAsQuestionMarks) {
  // The three bytes are one character, so the width is that of one question mark and not three.
  EXPECT_FLOAT_EQ(font.measure("\xE2\x82\xAC", 20), font.measure("?", 20));
}

TEST(FontAtlasLoadTest, MissingFontFileIsReported) {
  FontAtlas font;
  std::string error;
  EXPECT_FALSE(font.load("/no/such/font.ttf", error));
  EXPECT_NE(error.find("/no/such/font.ttf"), std::string::npos);
  // A font that failed to load can still be asked for a width and answers 0.
  EXPECT_EQ(font.measure("abc", 20), 0);
}

}  // namespace
