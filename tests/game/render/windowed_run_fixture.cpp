/*
 * Runs the game as a child process for each scenario and turns its screenshots into pixels for the
 * tests. SetUp must find a display and make the scratch folder before play writes the script and
 * captures the output there; load then reads the pictures, before TearDown deletes the folder.
 */
#include "game/render/windowed_run_fixture.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/render/image_file.h"
#include "game/render/xvfb_fixture.h"

namespace render_test {

namespace fs = std::filesystem;

void WindowedRun::SetUp() {
  std::string why;
  display_ = XvfbDisplay::ensure(why);
  if (display_.empty()) GTEST_SKIP() << "no X display for a windowed run: " << why;
  // The process id and test name keep tests running in parallel out of each other's files.
  dir_ =
      fs::temp_directory_path() / ("rigway-shot-" + std::to_string(::getpid()) + "-" +
                                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
  fs::create_directories(dir_);
}

void WindowedRun::TearDown() {
  std::error_code ec;
  // The folder name is still empty if SetUp skipped for want of a display.
  if (!dir_.empty()) fs::remove_all(dir_, ec);
}

int WindowedRun::play(const std::string& script, const fs::path& dataDir) {
  fs::path scn = dir_ / "shot.scn";
  // The temporary stream closes at the end of this statement, so the script is on disk before the
  // game starts.
  std::ofstream(scn) << script;
  std::string data = dataDir.empty() ? "" : " --data-dir '" + dataDir.string() + "'";
  std::string cmd = "DISPLAY=" + display_ + " LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy '" +
                    std::string(RIGWAY_BINARY) + "' --scenario '" + scn.string() + "'" + data +
                    " > '" + (dir_ / "out.txt").string() + "' 2>&1";
  int rc = std::system(cmd.c_str());
  std::ifstream in(dir_ / "out.txt");
  std::stringstream s;
  s << in.rdbuf();
  output_ = s.str();
  return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
}

Picture WindowedRun::load(const fs::path& file) const {
  Picture pic;
  engine::ImagePixels pixels;
  std::string error;
  // An unreadable file gives a picture of width 0, which the callers' width assertions catch.
  if (!engine::readImageFile(file, pixels, error)) return pic;
  pic.width = pixels.width;
  pic.height = pixels.height;
  for (std::size_t i = 0; i < pixels.rgba.size(); i += 4)
    pic.rgb.insert(pic.rgb.end(), pixels.rgba.begin() + static_cast<long>(i),
                   pixels.rgba.begin() + static_cast<long>(i) + 3);
  return pic;
}

int distinctColours(const Picture& pic) {
  std::set<int> seen;
  // Samples every seventh pixel and keeps four bits per channel: 200, 100, 50 becomes 0xC63.
  for (std::size_t i = 0; i + 2 < pic.rgb.size(); i += std::size_t{3} * 7)
    seen.insert((pic.rgb[i] >> 4) << 8 | (pic.rgb[i + 1] >> 4) << 4 | pic.rgb[i + 2] >> 4);
  return static_cast<int>(seen.size());
}

}  // namespace render_test
