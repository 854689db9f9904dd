// A key shortcut clicks its button when the key goes down, only while a finger could click that
// button too: shown, interactable and not covered. One press serves one of the buttons sharing a
// key, the one reachable before the press.
#include <gtest/gtest.h>

#include "engine/ui/key_shortcut.h"
#include "engine/ui/ui_fixture.h"

namespace {

using engine::Key;

class KeyShortcutTest : public ui_test::UiFixture {
 protected:
  engine::KeyShortcut& shortcut(const char* key, engine::Button& b) {
    auto& s = world.createObject(std::string("Key") + key).addComponent<engine::KeyShortcut>();
    s.key = key;
    s.button = engine::Live<engine::Button>(&b);
    return s;
  }
  void press(Key k) {
    frame([&] { input->pressKey(k); });
    frame([&] { input->releaseKey(k); });
  }
};

TEST_F(KeyShortcutTest, TheKeyGoingDownClicksTheButtonOnce) {
  auto& b = button("Pause", {800, 450}, "Hit");
  shortcut("Escape", b);
  frame([&] { input->pressKey(Key::Escape); });
  EXPECT_EQ(spy->hits, 1);
  frame();
  frame();
  EXPECT_EQ(spy->hits, 1) << "holding the key is not pressing it again";
}

TEST_F(KeyShortcutTest, HiddenNotInteractableOrCoveredButtonsAreLeftAlone) {
  auto& b = button("Pause", {800, 450}, "Hit");
  shortcut("Escape", b);
  b.interactable = false;
  press(Key::Escape);
  b.interactable = true;
  b.gameObject().setActive(false);
  press(Key::Escape);
  b.gameObject().setActive(true);
  auto& cover = blocker("Panel", {0, 0}, {1920, 1080});
  press(Key::Escape);
  EXPECT_EQ(spy->hits, 0);
  cover.gameObject().setActive(false);
  press(Key::Escape);
  EXPECT_EQ(spy->hits, 1);
}

TEST_F(KeyShortcutTest, OtherKeysDoNothing) {
  auto& b = button("Pause", {800, 450}, "Hit");
  shortcut("Escape", b);
  press(Key::P);
  press(Key::Return);
  EXPECT_EQ(spy->hits, 0);
}

// The pause panel covers the pause button and carries the resume button; Escape opens it and,
// pressed again, closes it, never both in one press.
TEST_F(KeyShortcutTest, OneKeyTogglesBetweenAButtonAndThePanelItOpens) {
  auto& pauseButton = button("Pause", {800, 450}, "HitName", "pause");
  auto& panel = widget("PausePanel", {0, 0}, {1920, 1080});
  panel.addComponent<engine::Image>();
  auto& resume = button("Resume", {0, 0}, "HitName", "resume");
  resume.gameObject().setParent(&panel, false);
  panel.setActive(false);
  pauseButton.addListener([&] { panel.setActive(true); });
  resume.addListener([&] { panel.setActive(false); });
  shortcut("Escape", pauseButton);
  shortcut("Escape", resume);

  press(Key::Escape);
  EXPECT_TRUE(panel.activeSelf());
  press(Key::Escape);
  EXPECT_FALSE(panel.activeSelf());
  EXPECT_EQ(spy->names, (std::vector<std::string>{"pause", "resume"}));
}

TEST_F(KeyShortcutTest, AnUnknownKeyNameIsReported) {
  auto& b = button("Pause", {800, 450}, "Hit");
  shortcut("Escapee", b);
  press(Key::Escape);
  press(Key::Escape);
  EXPECT_EQ(spy->hits, 0);
  EXPECT_EQ(log.countContaining("'Escapee' is not a key name"), 1);
}

}  // namespace
