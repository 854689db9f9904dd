// Labels break between words to stay inside their rectangle, keep their own line breaks, and
// never cut a word; the painter hands each label's wrap setting to the renderer.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/text.h"
#include "engine/ui/text_wrap.h"
#include "engine/ui/ui_fixture.h"
#include "engine/ui/widget_painter.h"

namespace {

using Lines = std::vector<std::string>;

// Every character ten units wide, so widths can be counted on the fingers.
float tenPerChar(std::string_view run) {
  // size() counts bytes, which equals characters here because the test texts are plain ASCII.
  return static_cast<float>(run.size()) * 10;
}

struct WrapCase {
  const char* label;
  const char* text;
  float width;
  Lines expected;
};

class WrapText : public ::testing::TestWithParam<WrapCase> {};

// The label goes into the failure message because wrapped lines alone don't tell which row broke.
TEST_P(WrapText, BreaksWhereTheNextWordWouldOverflow) {
  const WrapCase& c = GetParam();
  EXPECT_EQ(engine::wrapText(c.text, c.width, tenPerChar), c.expected) << c.label;
}

// Widths follow from ten units per character. "Drive to the finish" has 19 characters, so 190
// holds it exactly: a line as wide as the limit still fits. At 100, "Drive to the" would need 120,
// so the break comes after "Drive to", and "the finish" fills its 100. In the spaces case, "aa bb"
// is 50 wide only once the run of three spaces counts as one.
INSTANTIATE_TEST_SUITE_P(
    Cases, WrapText,
    ::testing::Values(
        WrapCase{"FitsOnOneLine", "Drive to the finish", 190, {"Drive to the finish"}},
        WrapCase{"BreaksBetweenWords", "Drive to the finish", 100, {"Drive to", "the finish"}},
        WrapCase{"EachWordAlone", "one two three", 50, {"one", "two", "three"}},
        WrapCase{
            "LongWordKeepsItsOwnLine", "a checkpointmarker b", 60, {"a", "checkpointmarker", "b"}},
        WrapCase{"OwnBreaksKept",
                 "LEVEL 1\nDrive to the finish",
                 100,
                 {"LEVEL 1", "Drive to", "the finish"}},
        WrapCase{"EmptyLineKept", "A\n\nB", 100, {"A", "", "B"}},
        WrapCase{"SpacesOfAWrappedLineCollapse", "aa   bb   cc", 50, {"aa bb", "cc"}},
        WrapCase{"EmptyText", "", 100, {""}}));

// A final newline ends the last line and adds nothing after it, while a newline between two others
// still yields an empty line, as EmptyLineKept shows.
TEST(SplitLines, AClosingBreakStartsNoEmptyLine) {
  EXPECT_EQ(engine::splitLines("one\ntwo\n"), (Lines{"one", "two"}));
  EXPECT_EQ(engine::splitLines("one"), (Lines{"one"}));
}

class TextWrapSetting : public ui_test::UiFixture {};

TEST_F(TextWrapSetting, LabelsWrapUnlessTheySayNot) {
  auto& wrapped = widget("Instruction", {0, 0}, {400, 100}).addComponent<engine::Text>();
  auto& single = widget("Clock", {0, 200}, {400, 100}).addComponent<engine::Text>();
  single.wrap = false;
  std::vector<bool> seen;
  // The walk reports widgets in the order they were created, so `wrapped` must come before
  // `single` for the expected {true, false}.
  ui->forEachWidget(world, [&](const engine::WidgetDraw& d) {
    if (d.kind == engine::WidgetKind::Text) seen.push_back(d.wrap);
  });
  EXPECT_TRUE(wrapped.wrap) << "wrapping is the default";
  EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

}  // namespace
