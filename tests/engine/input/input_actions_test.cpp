// Actions by binding: reading them, rebinding with conflicts refused, and the saved text.
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/input/input_actions.h"
#include "engine/log/log.h"

namespace {

using engine::ActionBinding;
using engine::Input;
using engine::InputActions;
using engine::Key;
using engine::PadAxis;
using engine::PadButton;
using engine::PadControl;

InputActions twoActions() {
  InputActions a;
  a.reserveKey(Key::F11, "the fullscreen switch");
  a.define({"Go", "Accelerate", {Key::Up, Key::W}, PadControl::of(PadAxis::RightTrigger)});
  a.define({"Horn", "Horn", {Key::H, Key::Unknown}, PadControl::of(PadButton::A)});
  return a;
}

TEST(InputActions, ReadKeysButtonsAndTriggersWithTheirEdges) {
  InputActions a = twoActions();
  Input in;
  in.beginFrame();
  in.setPadAxis(PadAxis::RightTrigger, 0.3f);
  EXPECT_FLOAT_EQ(a.value(in, "Go"), 0.3f);
  EXPECT_FALSE(a.held(in, "Go"));
  in.beginFrame();
  in.setPadAxis(PadAxis::RightTrigger, 0.8f);
  EXPECT_TRUE(a.down(in, "Go"));  // the trigger crossed half-way this frame
  in.beginFrame();
  EXPECT_FALSE(a.down(in, "Go"));
  EXPECT_TRUE(a.held(in, "Go"));
  in.pressKey(Key::W);
  EXPECT_FLOAT_EQ(a.value(in, "Go"), 1);
  in.pressPad(PadButton::A);
  EXPECT_TRUE(a.down(in, "Horn"));
  EXPECT_FLOAT_EQ(a.value(in, "Nothing"), 0);
}

TEST(InputActions, RebindingRefusesKeysAndControlsThatAreTaken) {
  InputActions a = twoActions();
  struct Case {
    const char* what;
    std::string answer;
    std::string expected;
  } cases[] = {
      {"a key of another action", a.bindKey("Horn", 0, Key::W), "W is already used for Accelerate"},
      {"a key the game keeps", a.bindKey("Horn", 1, Key::F11),
       "F11 is kept for the fullscreen switch"},
      {"a control of another action", a.bindPad("Go", PadControl::of(PadButton::A)),
       "A is already used for Horn"},
      {"the system's button", a.bindPad("Go", PadControl::of(PadButton::Guide)),
       "the Guide button belongs to the system"},
      {"a free key", a.bindKey("Horn", 0, Key::K), ""},
      {"a free control", a.bindPad("Horn", PadControl::of(PadButton::B)), ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.answer, c.expected) << c.what;
  EXPECT_EQ(a.find("Horn")->keys[0], Key::K);
  EXPECT_EQ(a.find("Go")->keys[1], Key::W);
  // An action's own key moved to its other slot leaves the first one free.
  EXPECT_EQ(a.bindKey("Go", 0, Key::W), "");
  EXPECT_EQ(a.find("Go")->keys, (std::array<Key, 2>{Key::W, Key::Unknown}));
  EXPECT_TRUE(a.changedFromDefaults());
  a.resetToDefaults();
  EXPECT_FALSE(a.changedFromDefaults());
  EXPECT_EQ(a.find("Horn")->pad, PadControl::of(PadButton::A));
}

TEST(InputActions, SavedBindingsComeBackEvenWhenTheySwapKeys) {
  InputActions a = twoActions();
  ASSERT_EQ(a.bindKey("Horn", 1, Key::K), "");
  ASSERT_EQ(a.bindKey("Go", 1, Key::Unknown), "");
  std::string saved = a.save();
  EXPECT_EQ(saved, "Go=Up,;RightTrigger Horn=H,K;A");

  InputActions b = twoActions();
  b.load(saved);
  EXPECT_EQ(b.bindings(), a.bindings());

  // Two actions trading keys is fine, since everything is let go before the saved text is read.
  InputActions c = twoActions();
  c.load("Go=H,;A Horn=Up,;RightTrigger");
  EXPECT_EQ(c.find("Go")->keys[0], Key::H);
  EXPECT_EQ(c.find("Horn")->pad, PadControl::of(PadAxis::RightTrigger));
}

TEST(InputActions, DamagedSavedLinesAreSkippedAndTheDefaultsFillIn) {
  engine::Log log;
  log.setStderr(false);
  InputActions a = twoActions();
  a.load("Go=Nope,;A Unknown=Q,;B\nHorn=W,;Y garbage", &log);
  // "Go" names a key that does not exist: its defaults stay, where free.
  EXPECT_EQ(a.find("Go")->keys, (std::array<Key, 2>{Key::Up, Key::Unknown}));
  EXPECT_EQ(a.find("Go")->pad, PadControl::of(PadAxis::RightTrigger));
  // "Horn" took W first, so the default of "Go" could not have it back.
  EXPECT_EQ(a.find("Horn")->keys[0], Key::W);
  EXPECT_EQ(a.find("Horn")->pad, PadControl::of(PadButton::Y));
  EXPECT_EQ(log.countContaining("a saved binding was not used"), 3);
}

}  // namespace
