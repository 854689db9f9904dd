// Names the cases of a parameterised suite after what their PrintTo prints, so that the test list
// reads "Table/NextLevel.LoadsTheFollowingLevelOrTheMenuAfterTheLast/Mode1_level_13" instead of
// an index or the bytes of the parameter.
#pragma once

#include <cctype>
#include <string>

#include <gtest/gtest.h>

namespace game_test {

// A test name may hold only letters, digits and underscores; signs are spelt out so that
// "-1" and "1" stay apart.
inline std::string testNameFrom(const std::string& printed) {
  std::string name;
  for (char c : printed) {
    if (c == '-' || c == '+') {
      if (!name.empty() && name.back() != '_') name += '_';
      name += c == '-' ? "minus" : "plus";
      if (c == '+') name += '_';
    } else if (std::isalnum(static_cast<unsigned char>(c))) {
      name += c;
    } else if (!name.empty() && name.back() != '_') {
      name += '_';
    }
  }
  while (!name.empty() && name.back() == '_')
    name.pop_back();
  return name;
}

struct PrintedName {
  template <class Param>
  std::string operator()(const ::testing::TestParamInfo<Param>& info) const {
    return testNameFrom(::testing::PrintToString(info.param));
  }
};

}  // namespace game_test
