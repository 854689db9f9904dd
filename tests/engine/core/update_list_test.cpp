// Only components whose class has an Update of its own (or inherits one from a class between it
// and Component) are walked each frame; the rest never cost the frame anything. Those that are
// walked keep creation order.
#include <string>

#include <gtest/gtest.h>

#include "engine/core/spy_fixture.h"

namespace core_test {
namespace {

class Still : public engine::Component {
  RIGWAY_COMPONENT(Still)
 public:
  static void describe(engine::TypeBuilder<Still>&) {}
};
RIGWAY_DEFINE_COMPONENT(Still)

class Ticker : public engine::Component {
  RIGWAY_COMPONENT(Ticker)
 public:
  static void describe(engine::TypeBuilder<Ticker>&) {}
  void Update() override { ++ticks; }
  int ticks = 0;
};
RIGWAY_DEFINE_COMPONENT(Ticker)

// Updates through the class it is built on.
class QuietTicker : public Ticker {
  RIGWAY_COMPONENT(QuietTicker)
 public:
  static void describe(engine::TypeBuilder<QuietTicker>&) {}
};
RIGWAY_DEFINE_COMPONENT(QuietTicker)

class UpdateList : public SceneTest {};

TEST_F(UpdateList, OnlyClassesWithAnUpdateAreWalkedEachFrameInCreationOrder) {
  EXPECT_FALSE(Still::staticType().updates);
  EXPECT_TRUE(Ticker::staticType().updates);
  EXPECT_TRUE(QuietTicker::staticType().updates);
  EXPECT_TRUE(Spy::staticType().updates);

  auto& first = spyObject("First");
  for (int i = 0; i < 100; ++i)
    world.createObject("Still").addComponent<Still>();
  auto& inherited = world.createObject("Inherited").addComponent<QuietTicker>();
  auto& second = spyObject("Second");
  frames(3);
  EXPECT_EQ(first.count("Update"), 3);
  EXPECT_EQ(second.count("Update"), 3);
  EXPECT_EQ(inherited.ticks, 3);

  std::string line = takeLine();
  EXPECT_LT(line.find("First.Update"), line.find("Second.Update"));
}

}  // namespace
}  // namespace core_test
