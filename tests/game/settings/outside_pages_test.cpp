/*
 * Checks how the pages built into the game combine with an optional JSON file. Each case writes
 * its text to a temporary file, loads it, and compares the result with a default-constructed
 * OutsidePages. A page that is absent or refused keeps its default, and refused content must also
 * log an error, while a missing file is no error.
 */
#include "game/settings/outside_pages.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/log/log.h"

namespace {

struct PagesCase {
  const char* name;
  const char* fileText;  // null: no file at all
  // Null here, as for privacyPolicy, means the built-in page is expected to stay.
  const char* storePage;
  const char* privacyPolicy;
  bool errorLine;
};

class OutsidePagesTest : public ::testing::TestWithParam<PagesCase> {};

TEST_P(OutsidePagesTest, ThePackagersFileReplacesOnlyWhatItSaysWell) {
  const PagesCase& c = GetParam();
  // The process id and case name keep test processes running at the same time from sharing a file.
  auto file = std::filesystem::temp_directory_path() /
              ("rigway-pages-" + std::to_string(::getpid()) + "-" + c.name + ".json");
  // A leftover file would spoil the case that needs none to exist.
  std::filesystem::remove(file);
  if (c.fileText) std::ofstream(file) << c.fileText;
  engine::Log log;
  log.setStderr(false);
  game::OutsidePages pages = game::OutsidePages::load(file, log);
  std::filesystem::remove(file);
  game::OutsidePages ours;
  EXPECT_EQ(pages.storePage, c.storePage ? c.storePage : ours.storePage);
  EXPECT_EQ(pages.privacyPolicy, c.privacyPolicy ? c.privacyPolicy : ours.privacyPolicy);
  EXPECT_EQ(pages.developerPage, ours.developerPage);
  bool errorLine = false;
  for (const auto& line : log.linesSince(0))
    errorLine = errorLine || line.level == engine::LogLevel::Error;
  EXPECT_EQ(errorLine, c.errorLine);
}

// The last case shows that pages are judged one by one: the number given for privacyPolicy is
// refused with an error, yet the valid storePage beside it is still taken.
INSTANTIATE_TEST_SUITE_P(
    Files, OutsidePagesTest,
    ::testing::Values(PagesCase{"missing", nullptr, nullptr, nullptr, false},
                      PagesCase{"override", R"({"storePage": "https://shop.test/a"})",
                                "https://shop.test/a", nullptr, false},
                      PagesCase{"notJson", "{ storePage", nullptr, nullptr, true},
                      PagesCase{"notAnObject", "[1, 2]", nullptr, nullptr, true},
                      PagesCase{"notWeb", R"({"privacyPolicy": "file:///etc/passwd"})", nullptr,
                                nullptr, true},
                      PagesCase{"notText", R"({"privacyPolicy": 7, "storePage": "http://x.test/"})",
                                "http://x.test/", nullptr, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
