// Buttons calling game operations by name, with and without arguments, and what a bad binding
// does: an error line naming the button, and the game goes on.
#include <string>

#include <gtest/gtest.h>

#include "engine/ui/ui_fixture.h"

namespace {

using ui_test::UiFixture;

using ButtonBinding = UiFixture;

// boundTo matches the type, the operation and the argument together; a different operation on the
// same target is not a match.
TEST_F(ButtonBinding, CallsAnOperationWithoutArgument) {
  auto& b = button("Play", {0, 0}, "Hit");
  EXPECT_TRUE(b.click());
  EXPECT_EQ(spy->hits, 1);
  EXPECT_TRUE(b.boundTo("ClickSpy", "Hit", ""));
  EXPECT_FALSE(b.boundTo("ClickSpy", "HitInt", ""));
}

// The argument is kept as text in the binding, which is how boundTo compares it, and becomes an
// int for the call.
TEST_F(ButtonBinding, ParsesAnIntArgument) {
  auto& b = button("Level3", {0, 0}, "HitInt", "3");
  EXPECT_TRUE(b.click());
  EXPECT_EQ(spy->ints, std::vector<int>{3});
  EXPECT_TRUE(b.boundTo("ClickSpy", "HitInt", "3"));
}

TEST_F(ButtonBinding, PassesAStringArgument) {
  auto& b = button("Garage", {0, 0}, "HitName", "garage");
  EXPECT_TRUE(b.click());
  EXPECT_EQ(spy->names, std::vector<std::string>{"garage"});
}

// dropTarget clears the target object after the button is made, and reason is a piece of text the
// error line must contain.
struct BadBinding {
  const char* label;
  const char* type;
  const char* method;
  const char* argument;
  bool dropTarget;
  const char* reason;
};

class ButtonBadBinding : public UiFixture, public ::testing::WithParamInterface<BadBinding> {};

// A bad binding makes click() return false and write exactly one line for the button, with no
// operation run.
TEST_P(ButtonBadBinding, LogsAnErrorNamingTheButtonAndCallsNothing) {
  const BadBinding& c = GetParam();
  auto& b = button("Broken", {0, 0}, c.method, c.argument);
  b.targetType = c.type;
  if (c.dropTarget) b.target.reset();
  EXPECT_FALSE(b.click());
  EXPECT_EQ(log.countContaining("button 'Broken'"), 1u);
  EXPECT_TRUE(log.contains(c.reason)) << c.label;
  EXPECT_EQ(spy->hits, 0);
  EXPECT_TRUE(spy->ints.empty());
}

// Without a target object, the type name decides the message: empty gives "no target object",
// ClickSpy is looked for as a live instance. IntTrailing shows that the whole text has to be a
// number: "3x" is refused, not read as 3.
INSTANTIATE_TEST_SUITE_P(
    Cases, ButtonBadBinding,
    ::testing::Values(
        BadBinding{"NoTarget", "", "Hit", "", true, "no target object"},
        BadBinding{"NoLiveInstance", "ClickSpy", "Hit", "", true, "no live ClickSpy"},
        BadBinding{"WrongType", "UIController", "Hit", "", false, "has no UIController"},
        BadBinding{"NoSuchOp", "ClickSpy", "Vanish", "", false, "no operation 'Vanish'"},
        BadBinding{"NotAnInt", "ClickSpy", "HitInt", "three", false, "'three' does not fit"},
        BadBinding{"ArgForNone", "ClickSpy", "Hit", "1", false, "takes no argument"},
        BadBinding{"IntTrailing", "ClickSpy", "HitInt", "3x", false, "'3x' does not fit"}),
    [](const auto& info) { return std::string(info.param.label); });

// With no target object the call goes to ClickSpy::Instance. Once that instance is destroyed the
// click fails with an error line and does not reach the dead object.
TEST_F(ButtonBinding, WithoutATargetObjectItCallsTheLiveInstanceOfItsType) {
  auto& b = button("NoticeClose", {0, 0}, "Hit");
  b.target.reset();
  ui_test::ClickSpy::Instance = spy;
  EXPECT_TRUE(b.click());
  EXPECT_EQ(spy->hits, 1);
  world.destroy(spy->gameObject());
  world.step(1.0 / 60);  // the instance's scene object goes at the end of the frame
  EXPECT_FALSE(b.click());
  EXPECT_TRUE(log.contains("no live ClickSpy"));
}

// click() catches the exception, returns false and logs its text along with the button's name. The
// second button shows that later clicks still work.
TEST_F(ButtonBinding, AThrowingOperationIsCaughtAndReported) {
  auto& b = button("Boom", {0, 0}, "Explode");
  EXPECT_FALSE(b.click());
  EXPECT_TRUE(log.contains("spy exploded"));
  EXPECT_TRUE(log.contains("button 'Boom'"));
  EXPECT_TRUE(button("After", {0, 200}, "Hit").click());
  EXPECT_EQ(spy->hits, 1);
}

// Here false means the click was refused, although the binding itself is good.
TEST_F(ButtonBinding, ANonInteractableButtonDoesNotCall) {
  auto& b = button("Locked", {0, 0}, "Hit");
  b.interactable = false;
  EXPECT_FALSE(b.click());
  EXPECT_EQ(spy->hits, 0);
}

// A button with no binding at all is no error, unlike one that names an operation but has no
// target. Its listeners run and click() returns true.
TEST_F(ButtonBinding, ListenersRunWithoutASceneBinding) {
  auto& o = widget("Close", {0, 0}, {100, 100});
  auto& b = o.addComponent<engine::Button>();
  int called = 0;
  b.addListener([&] { ++called; });
  EXPECT_TRUE(b.click());
  EXPECT_EQ(called, 1);
  EXPECT_FALSE(log.contains("button 'Close'"));
}

}  // namespace
