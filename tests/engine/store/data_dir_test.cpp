// Where the store lives: --data-dir first, then XDG_DATA_HOME, then the home folder.
#include <pwd.h>
#include <stdlib.h>
#include <unistd.h>

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/store/data_dir.h"

namespace {

namespace fs = std::filesystem;

// Puts the environment back as it was, whatever a test did to it.
class SavedEnv {
 public:
  // Only the pointer to the name is kept, so the name must outlive this object, as the string
  // literals used here do. A variable that was not set leaves value_ without a value, which is not
  // the same as holding "".
  explicit SavedEnv(const char* name) : name_(name) {
    if (const char* value = getenv(name)) value_ = value;
  }
  ~SavedEnv() { set(value_); }
  void set(const std::optional<std::string>& value) const {
    // No value removes the variable, while "" sets it to empty text. XdgDataHomeUnset and
    // XdgDataHomeEmpty need that difference to be two separate cases.
    if (value)
      setenv(name_, value->c_str(), 1);
    else
      unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> value_;
};

struct DataDirCase {
  const char* name;
  std::string cli;
  std::optional<std::string> xdgDataHome;
  std::string expected;
};

void PrintTo(const DataDirCase& c, std::ostream* out) {
  *out << c.name;
}

class ResolveDataDir : public ::testing::TestWithParam<DataDirCase> {
 protected:
  // Both are saved as the fixture is built and put back as it is destroyed, so a failed check
  // cannot leak a changed HOME into later tests.
  SavedEnv home_{"HOME"};
  SavedEnv xdg_{"XDG_DATA_HOME"};
};

TEST_P(ResolveDataDir, PicksThePlaceByPrecedence) {
  home_.set("/home/driver");
  xdg_.set(GetParam().xdgDataHome);
  EXPECT_EQ(engine::resolveDataDir(GetParam().cli), fs::path(GetParam().expected));
}

// An empty cli means the option was not given. A command-line folder is used exactly as it stands,
// while the other places get "rigway" added.
const DataDirCase kCases[] = {
    {"CommandLineWins", "/srv/rigway-test", "/xdg/data", "/srv/rigway-test"},
    {"CommandLineRelativeKeptAsGiven", "saves", "/xdg/data", "saves"},
    {"XdgDataHome", "", "/xdg/data", "/xdg/data/rigway"},
    {"XdgDataHomeEmpty", "", "", "/home/driver/.local/share/rigway"},
    {"XdgDataHomeUnset", "", std::nullopt, "/home/driver/.local/share/rigway"},
    {"XdgDataHomeRelativeIgnored", "", "relative/data", "/home/driver/.local/share/rigway"},
};

INSTANTIATE_TEST_SUITE_P(Env, ResolveDataDir, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ResolveDataDirWithoutHome, FallsBackToTheUserDatabase) {
  SavedEnv home("HOME");
  SavedEnv xdg("XDG_DATA_HOME");
  home.set(std::nullopt);
  xdg.set(std::nullopt);
  // The expected folder comes from the account running the test, so no user name is fixed here.
  const passwd* user = getpwuid(getuid());
  ASSERT_NE(user, nullptr);
  EXPECT_EQ(engine::resolveDataDir(""), fs::path(user->pw_dir) / ".local" / "share" / "rigway");
}

}  // namespace
