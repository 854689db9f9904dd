// Widgets from a scenario: tapping the shown button bound to an operation, moving sliders as a
// player would, and reading labels, fills and anchored positions.
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "script_fixture.h"

namespace script_test {
namespace {

// The RectTransform goes on before the caller adds the visible component, so each widget made here
// has a place on the canvas.
engine::GameObject& widget(engine::GameObject& canvas, const std::string& name) {
  engine::GameObject& o = canvas.createChild(name);
  o.addComponent<engine::RectTransform>();
  return o;
}

// The button is bound by name: the type and method strings must match what Probe::describe
// registers. An argument left empty suits operations that take none.
engine::Button& button(engine::GameObject& canvas, engine::GameObject& hud, const std::string& name,
                       const std::string& method, const std::string& argument = {}) {
  auto& b = widget(canvas, name).addComponent<engine::Button>();
  b.target = &hud;
  b.targetType = "Probe";
  b.method = method;
  b.argument = argument;
  return b;
}

void fillHud(engine::Scene& scene) {
  engine::GameObject& hud = scene.createRoot("Hud");
  Probe& p = hud.addComponent<Probe>();
  // Claiming Instance makes references such as Probe.timerText resolve to this probe.
  p.claimsInstance = true;
  engine::GameObject& canvas = scene.createRoot("Canvas");
  canvas.addComponent<engine::Canvas>();
  button(canvas, hud, "Play", "Bump");
  button(canvas, hud, "Add3", "Add", "3");
  // Locked and Away each have an operation no other button uses, so a tap on it can only meet the
  // disabled or the hidden button.
  button(canvas, hud, "Locked", "Rename", "x").interactable = false;
  button(canvas, hud, "Away", "Shout").gameObject().setActive(false);
  // A locked level: a cover over its button takes the press; a picture that lets touches
  // through does not.
  auto& level = button(canvas, hud, "Level5", "Add", "5");
  engine::GameObject& caption = level.gameObject().createChild("Caption");
  caption.addComponent<engine::RectTransform>();
  // Were the caption a raycast target, it could take the press as well and the test could no
  // longer tell that LockCover is what blocks it.
  caption.addComponent<engine::Image>().raycastTarget = false;
  engine::GameObject& cover = level.gameObject().createChild("LockCover");
  cover.addComponent<engine::RectTransform>();
  cover.addComponent<engine::Image>().raycastTarget = true;
  auto& slider = widget(canvas, "Volume").addComponent<engine::Slider>();
  slider.target = &hud;
  slider.targetType = "Probe";
  // Bound to Bump, the slider raises the probe's count once for each notification, which makes
  // notifications countable.
  slider.method = "Bump";
  engine::GameObject& timer = widget(canvas, "Timer");
  timer.getComponent<engine::RectTransform>()->setAnchoredPosition({10, -20});
  timer.addComponent<engine::Text>().setText("150");
  // The same label can now be reached in two ways, as #Timer and through the field as
  // Probe.timerText.
  p.timerText = timer.getComponent<engine::Text>();
  widget(canvas, "Fuel").addComponent<engine::Image>().setFillAmount(0.25f);
}

class WidgetTest : public ScriptTest {
 protected:
  // The base constructor has already added scenes 0 and 1, so the HUD becomes scene 2.
  WidgetTest() { hudIndex = scenes.add(fillHud); }
  engine::ScenarioResult runHud(const std::string& lines) {
    return run("launch " + std::to_string(hudIndex) + "\nframes 1\n" + lines);
  }
  int hudIndex = 0;
};

// Two bumps and one Add of 3 make 1 + 3 + 1 = 5; the argument picks Add3 rather than Level5.
TEST_F(WidgetTest, TapClicksTheButtonBoundToTheOperationAndArgument) {
  auto r = runHud("tap Probe.Bump\ntap Probe.Add 3\ntap Probe.Bump\n");
  EXPECT_EQ(r.failed, 0) << printed();
  EXPECT_EQ(probe("Hud").count, 5);
}

// A covered button does not fail the tap: the log tells what took the press, and the count staying
// 0 shows that Add never ran.
TEST_F(WidgetTest, ACoverOnTheButtonTakesThePressAsAPlayersWould) {
  auto r = runHud("tap Probe.Add 5\nexpect log \"covered by its 'LockCover'\"\n");
  EXPECT_EQ(r.failed, 0) << printed();
  EXPECT_EQ(probe("Hud").count, 0);
}

struct TapCase {
  const char* command;
  const char* reason;
};

class TapRefused : public WidgetTest, public ::testing::WithParamInterface<TapCase> {};

// Besides the message, count and label must be untouched, so a refused tap has not run the
// operation anyway.
TEST_P(TapRefused, FailsWhenNoSuchButtonIsShown) {
  auto r = runHud(std::string(GetParam().command) + "\n");
  EXPECT_EQ(r.failed, 1);
  EXPECT_NE(
      printed().find(std::string("FAIL t.scn:3: ") + GetParam().command + ": " + GetParam().reason),
      std::string::npos)
      << printed();
  EXPECT_EQ(probe("Hud").count, 0);
  EXPECT_EQ(probe("Hud").label, "");
}

// The argument is part of the match, so "Add 4" finds nothing although buttons for 3 and 5 exist.
// When a matching button is there but unusable, the message adds why; Freeze has no button at all
// and gets no such hint.
INSTANTIATE_TEST_SUITE_P(
    Buttons, TapRefused,
    ::testing::Values(
        TapCase{"tap Probe.Add 4", "no button bound to Probe.Add \"4\" is shown"},
        TapCase{
            "tap Probe.Rename x",
            "no button bound to Probe.Rename \"x\" is shown (one is there but not interactable)"},
        TapCase{"tap Probe.Shout",
                "no button bound to Probe.Shout is shown (one is there but hidden)"},
        TapCase{"tap Probe.Freeze", "no button bound to Probe.Freeze is shown"}));

// The first slide changes the value and notifies; the second sets the same value and must stay
// silent, leaving the count at 1.
TEST_F(WidgetTest, SlideMovesTheSliderAndNotifiesOnlyOnAChange) {
  auto r = runHud("slide #Volume 0.5\nslide #Volume 0.5\nexpect value #Volume 0.5\n");
  EXPECT_EQ(r.failed, 0) << printed();
  EXPECT_EQ(probe("Hud").count, 1);
}

TEST_F(WidgetTest, ReadsLabelsFillsAndAnchoredPositions) {
  auto r = runHud(
      "expect text #Timer \"150\"\n"
      "expect text Probe.timerText \"150\"\n"
      "expect visible Probe.timerText true\n"
      "expect value #Fuel 0.25\n"
      "expect position #Timer 10 -20\n"
      "expect position Probe.timerText 10 -20 0.5\n"
      "expect text #Timer \"149\"\n"
      "expect position #Timer 10 -25\n");
  EXPECT_EQ(r.passed, 6) << printed();
  EXPECT_NE(printed().find("FAIL t.scn:9: expected text of #Timer \"149\", got \"150\""),
            std::string::npos)
      << printed();
  EXPECT_NE(printed().find("FAIL t.scn:10: expected position of #Timer (10, -25), got (10, -20)"),
            std::string::npos)
      << printed();
}

// The reference names object, component and field in turn. The set itself succeeds, so the single
// failure is the tap that then finds Play disabled.
TEST_F(WidgetTest, SetChangesAFieldOfAWidgetByObjectName) {
  auto r = runHud("set #Play.Button.interactable false\ntap Probe.Bump\n");
  EXPECT_EQ(r.failed, 1);
  EXPECT_NE(printed().find("not interactable"), std::string::npos) << printed();
}

}  // namespace
}  // namespace script_test
