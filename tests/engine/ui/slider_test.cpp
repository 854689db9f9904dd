// A slider's change notification: once per real change, never for an equal value, whether a
// finger or code moved it.
#include <gtest/gtest.h>

#include "engine/ui/slider.h"
#include "engine/ui/ui_fixture.h"

namespace {

using ui_test::UiFixture;

class SliderTest : public UiFixture {
 protected:
  // Builds a slider whose notification goes to the spy method named by the test. HitFloat records
  // the value passed, while Hit only counts calls.
  engine::Slider& slider(const std::string& method) {
    auto& o = widget("Volume", {0, 0}, {1000, 40});
    auto& s = o.addComponent<engine::Slider>();
    s.target = engine::Live<engine::GameObject>(&spy->gameObject());
    s.targetType = "ClickSpy";
    s.method = method;
    return s;
  }
};

// The comparison is with the current value, not with the last one reported: 0.5 was set silently,
// yet setting it again is still no change.
TEST_F(SliderTest, CodeThatSetsTheSameValueDoesNotNotify) {
  auto& s = slider("HitFloat");
  s.setValueWithoutNotify(0.5f);
  s.setValue(0.5f);
  EXPECT_TRUE(spy->floats.empty());
  s.setValue(0.75f);
  ASSERT_EQ(spy->floats.size(), 1u);
  EXPECT_FLOAT_EQ(spy->floats[0], 0.75f);
  s.setValue(0.75f);
  EXPECT_EQ(spy->floats.size(), 1u);
}

// Clamping comes before the comparison, so 5 becomes 1 and notifies, and 2 also becomes 1 and does
// not.
TEST_F(SliderTest, ValuesAreClampedAndAClampedEqualValueDoesNotNotify) {
  auto& s = slider("Hit");
  s.setValue(5);
  EXPECT_FLOAT_EQ(s.value(), 1);
  EXPECT_EQ(spy->hits, 1);
  s.setValue(2);  // still 1 once clamped
  EXPECT_EQ(spy->hits, 1);
  // The range moves without any call to setValue, and the value read must still lie inside it: the
  // old 1 is below the new minimum, so 10 comes back.
  s.minValue = 10;
  s.maxValue = 20;
  EXPECT_FLOAT_EQ(s.value(), 10);
}

TEST_F(SliderTest, DraggingTheHandleSetsTheValueAndNotifiesOncePerChange) {
  auto& s = slider("HitFloat");
  // The track runs from x -500 to 500 in canvas units.
  frame([&] { input->touchDown(0, screenPoint({0, 0})); });
  // The value is the finger's share of the track: (0 + 500) / 1000 = 0.5 here, and (250 + 500) /
  // 1000 = 0.75 after the move.
  EXPECT_NEAR(s.value(), 0.5f, 1e-4);
  frame([&] { input->touchMove(0, screenPoint({250, 10})); });
  EXPECT_NEAR(s.value(), 0.75f, 1e-4);
  frame();  // held still: no change, no call
  frame([&] { input->touchUp(0, screenPoint({250, 10})); });
  // One call came from the touch going down and one from the move; the still frame and the release
  // added none.
  ASSERT_EQ(spy->floats.size(), 2u);
  EXPECT_NEAR(spy->floats[1], 0.75f, 1e-4);
}

// The slider passes a float, so a method taking an int is refused, not called with a converted
// number. The log names the slider's object, and the value changes even though the notification
// fails.
TEST_F(SliderTest, ANotificationThatTakesAnIntIsABindingError) {
  auto& s = slider("HitInt");
  s.setValue(0.3f);
  EXPECT_TRUE(log.contains("slider 'Volume'"));
  EXPECT_TRUE(spy->ints.empty());
  EXPECT_FLOAT_EQ(s.value(), 0.3f);
}

// Writing the reflected field is how a scene supplies the starting value, which must not count as
// a change made by the player.
TEST_F(SliderTest, TheSceneFieldSetsTheValueWithoutNotifying) {
  auto& s = slider("Hit");
  const engine::FieldInfo* f = s.typeInfo().field("value");
  ASSERT_NE(f, nullptr);
  EXPECT_TRUE(f->set(&s, engine::FieldValue(0.25)).empty());
  EXPECT_FLOAT_EQ(s.value(), 0.25f);
  EXPECT_EQ(spy->hits, 0);
}

}  // namespace
