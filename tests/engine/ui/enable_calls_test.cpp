// Scene wiring that calls an operation when an object is shown and another when it is hidden,
// and says so when the binding names nothing.
#include <gtest/gtest.h>

#include "engine/ui/enable_calls.h"
#include "engine/ui/ui_fixture.h"

namespace {

using ui_test::UiFixture;

using EnableCallsTest = UiFixture;

TEST_F(EnableCallsTest, CallsOnShowAndOnHide) {
  auto& panel = world.createObject("Panel", canvasObject);
  panel.setActive(false);
  auto& calls = panel.addComponent<engine::EnableCalls>();
  calls.target = &spy->gameObject();
  calls.targetType = "ClickSpy";
  calls.onEnable = "Hit";
  calls.onDisable = "Hit";
  EXPECT_EQ(spy->hits, 0);
  panel.setActive(true);
  EXPECT_EQ(spy->hits, 1);
  panel.setActive(false);
  EXPECT_EQ(spy->hits, 2);
}

TEST_F(EnableCallsTest, ABindingThatNamesNothingIsReported) {
  auto& panel = world.createObject("Panel", canvasObject);
  panel.setActive(false);
  auto& calls = panel.addComponent<engine::EnableCalls>();
  calls.target = &spy->gameObject();
  calls.targetType = "ClickSpy";
  calls.onEnable = "NoSuchOperation";
  calls.onDisable = "HitInt";
  panel.setActive(true);
  panel.setActive(false);
  EXPECT_TRUE(log.contains("has no operation 'NoSuchOperation'"));
  EXPECT_TRUE(log.contains("ClickSpy.HitInt takes an argument"));
  EXPECT_TRUE(spy->ints.empty());
}

}  // namespace
