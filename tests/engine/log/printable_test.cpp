// Outside text in a message: what could upset a terminal or hide what a line really holds is
// escaped, and nothing else is touched.
#include <string>

#include <gtest/gtest.h>

#include "engine/log/printable.h"

namespace {

struct Shown {
  const char* name;
  std::string raw;
  std::string shown;
};

class Printable : public ::testing::TestWithParam<Shown> {};

TEST_P(Printable, EscapesOnlyWhatIsNotPlainText) {
  EXPECT_EQ(engine::printable(GetParam().raw), GetParam().shown);
}

const Shown kShown[] = {
    {"PlainText", "wait 2 # \"quoted\"", "wait 2 # \"quoted\""},
    {"Nul", std::string("frames\0 1", 9), "frames\\x00 1"},
    {"StrayHighBytes",
     "\xff\xfe"
     "abc",
     "\\xff\\xfeabc"},
    {"ControlBytes", "a\tb\r\n\x1b[31m\x7f", "a\\tb\\r\\n\\x1b[31m\\x7f"},
    {"BackslashCannotFakeAnEscape", "\\x00", "\\\\x00"},
    {"AccentedLettersStay", "Caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x9a\x9a",
     "Caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x9a\x9a"},
    {"OverlongSlash", "\xc0\xaf", "\\xc0\\xaf"},
    {"Surrogate", "\xed\xa0\x80", "\\xed\\xa0\\x80"},
    {"CutOffSequence", "\xe2\x82", "\\xe2\\x82"},
    {"BeyondUnicode", "\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},
};

INSTANTIATE_TEST_SUITE_P(Texts, Printable, ::testing::ValuesIn(kShown),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
