// The log's lines as a maintainer reads them: one form on stderr and in the file, and a file that
// is rotated instead of growing for ever.
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "engine/store/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using engine::test_support::TempDir;

// A file that cannot be opened gives an empty list, so callers check the size before they index
// into it.
std::vector<std::string> linesOf(const fs::path& file) {
  std::ifstream in(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);)
    lines.push_back(line);
  return lines;
}

const std::regex kLineForm(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3} (info|error) .+)");

TEST(LogFile, FileAndStderrGetTheSameLineForm) {
  TempDir dir;
  engine::Log log;
  ASSERT_TRUE(log.openFile(dir / "rigway.log"));
  // Capturing has to start before the first message, or its line would go to the real stderr and
  // be missing from the comparison.
  testing::internal::CaptureStderr();
  log.info("scene 1 loaded");
  log.error("cannot read 'menu.json'");
  std::string err = testing::internal::GetCapturedStderr();

  auto lines = linesOf(dir / "rigway.log");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_TRUE(std::regex_match(lines[0], kLineForm)) << lines[0];
  EXPECT_THAT(lines[0], testing::EndsWith(" info scene 1 loaded"));
  EXPECT_THAT(lines[1], testing::EndsWith(" error cannot read 'menu.json'"));
  std::istringstream stderrLines(err);
  std::string first, second;
  std::getline(stderrLines, first);
  std::getline(stderrLines, second);
  // The timestamp takes 23 characters and the space after it one, so substr(24) starts at the
  // level. The comparison thus covers level and message and leaves the time out.
  EXPECT_EQ(first.substr(24), lines[0].substr(24));
  EXPECT_TRUE(std::regex_match(second, kLineForm)) << second;
}

TEST(LogFile, RotationKeepsTheFilesToABoundedSizeWithTheNewestLinesInTheFirst) {
  TempDir dir;
  constexpr std::size_t kMax = 4096;
  {
    engine::Log log;
    log.setStderr(false);
    ASSERT_TRUE(log.openFile(dir / "rigway.log", kMax, 2));
    // A line comes to about 100 bytes with its timestamp, so 2000 of them make some 200,000 bytes,
    // far more than three files of 4096 can hold. Rotation must happen many times over.
    for (int i = 0; i < 2000; ++i)
      log.infof("line {:04} {}", i, std::string(60, 'x'));
  }
  // The log has gone out of scope by now, so its file is closed and the sizes on disk are final.
  std::uintmax_t total = 0;
  for (const auto& entry : fs::directory_iterator(dir.path()))
    total += entry.file_size();
  // Two rotated files plus the current one: 3 * 4096 = 12288 bytes at most.
  EXPECT_LE(total, 3 * kMax);
  EXPECT_TRUE(fs::exists(dir / "rigway.1.log"));
  EXPECT_TRUE(fs::exists(dir / "rigway.2.log"));
  EXPECT_FALSE(fs::exists(dir / "rigway.3.log"));
  auto newest = linesOf(dir / "rigway.log");
  ASSERT_FALSE(newest.empty());
  EXPECT_THAT(newest.back(), testing::HasSubstr("line 1999 "));
}

TEST(LogFile, AFolderThatCannotHoldTheFileIsReportedNotFatal) {
  TempDir dir;
  engine::Log log;
  log.setStderr(false);
  // A plain file cannot act as a folder, so opening a path below it fails whatever the user's
  // rights are.
  std::ofstream(dir / "blocker") << "a file where the folder should be";
  EXPECT_FALSE(log.openFile(dir / "blocker" / "rigway.log"));
  EXPECT_TRUE(log.contains("cannot open the log file"));
  log.info("still logging");
  EXPECT_TRUE(log.contains("still logging"));
}

}  // namespace
