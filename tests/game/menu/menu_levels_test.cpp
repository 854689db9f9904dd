// The level pages of the shipped menu: the marks and the scroll of each list from the saved
// progress (also progress that a damaged store or a granted skip pushed out of range), the lock
// cover that takes a locked level's press, and the progress page.
#include <climits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/store/store.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widget_tree.h"
#include "game/menu/main_menu.h"
#include "game/menu/menu_fixture.h"
#include "game/menu/progress_board.h"

namespace menu_test {
namespace {

using Strings = std::vector<std::string>;

struct MarkCase {
  const char* name;
  bool mode2;
  bool stored;  // false: no key at all
  int unlocked;
  int lockedFrom;  // first level whose lock cover stays; the list length for none
  int current;     // the level marked current, -1 for none
  int doneBelow;   // levels 0 .. doneBelow-1 show the completed mark
  float shift;     // how far left the list moved
};

class LevelMarks : public MenuTest, public ::testing::WithParamInterface<MarkCase> {};

TEST_P(LevelMarks, FollowTheSavedProgress) {
  const MarkCase& c = GetParam();
  const char* key = c.mode2 ? "unlocklevelmode2" : "unlocklevelmode1";
  if (c.stored) store().setInt(key, c.unlocked);
  launchMenu();
  game::MainMenu& m = menu();
  const auto& lock = c.mode2 ? m.LockLevelBtnmode2 : m.LockLevelBtn;
  const auto& current = c.mode2 ? m.CurrentLevelBtnmode2 : m.CurrentLevelBtn;
  const auto& done = c.mode2 ? m.LastLevelBtnmode2 : m.LastLevelBtn;
  ASSERT_EQ(lock.size(), c.mode2 ? 10u : 15u);
  for (std::size_t i = 0; i < lock.size(); ++i) {
    int level = static_cast<int>(i);
    EXPECT_EQ(lock[i]->activeSelf(), level >= c.lockedFrom) << "lock " << i;
    EXPECT_EQ(current[i]->activeSelf(), level == c.current) << "current " << i;
    EXPECT_EQ(done[i]->activeSelf(), level < c.doneBelow) << "done " << i;
  }
  // The other mode's list is a new player's.
  const auto& otherLock = c.mode2 ? m.LockLevelBtn : m.LockLevelBtnmode2;
  EXPECT_FALSE(otherLock[0]->activeSelf());
  EXPECT_TRUE(otherLock[1]->activeSelf());
  // Opening the page does not undo the scroll.
  (c.mode2 ? m.Mode2StuntLevelPanel : m.Mode1SimulationLevelPanel)->setActive(true);
  frames(2);
  engine::ScrollView& list = c.mode2 ? *m.scrollbar2 : *m.scrollbar;
  EXPECT_NEAR(list.content->anchoredPosition().x, -c.shift, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(
    Progress, LevelMarks,
    ::testing::Values(MarkCase{"NewPlayer", false, false, 0, 1, 0, 0, 0},
                      MarkCase{"Mode1Level3", false, true, 3, 4, 3, 3, 1170},
                      MarkCase{"Mode1AllUnlocked", false, true, 14, 15, 14, 14, 5460},
                      MarkCase{"Mode1PastTheLast", false, true, 15, 15, -1, 15, 5850},
                      MarkCase{"Mode1Huge", false, true, INT_MAX, 15, -1, 15, 5850},
                      MarkCase{"Mode1Negative", false, true, -4, 0, -1, 0, 0},
                      MarkCase{"Mode2Level5", true, true, 5, 6, 5, 5, 1950},
                      MarkCase{"Mode2PastTheLast", true, true, 12, 10, -1, 10, 3900}),
    NamedCase{});

// The screen point at the centre of a widget, and the widget a finger there would press.
struct Press {
  engine::Vec2 point;
  engine::GameObject* hit = nullptr;
};

Press pressAt(engine::World& world, const engine::GameObject& target) {
  auto widgets = engine::collectWidgets(world);
  engine::Vec2 screen = world.service<engine::Input>()->screenSize();
  for (const auto& e : widgets) {
    if (e.object != &target) continue;
    Press p{e.canvas->canvasToScreen(e.rect.center(), screen)};
    engine::WidgetHit hit = engine::hitTest(widgets, p.point, screen);
    p.hit = hit.widget ? &hit.widget->gameObject() : nullptr;
    return p;
  }
  return {};
}

TEST_F(MenuTest, ALockedLevelsCoverTakesThePress) {
  store().setInt("unlocklevelmode1", 1);
  launchMenu();
  menu().Mode1SimulationLevelPanel->setActive(true);
  frames(1);
  std::vector<engine::GameObject*> buttons;
  for (engine::Button* b : world().findAll<engine::Button>())
    if (b->boundTo("MainMenu", "Loadlevel", "1") || b->boundTo("MainMenu", "Loadlevel", "2"))
      buttons.push_back(&b->gameObject());
  ASSERT_EQ(buttons.size(), 2u);
  EXPECT_EQ(pressAt(world(), *buttons[0]).hit, buttons[0]);  // level 2 is open
  // Level 3 is not: the press lands on its lock cover, which swallows it.
  engine::GameObject* onLocked = pressAt(world(), *buttons[1]).hit;
  ASSERT_NE(onLocked, nullptr);
  bool underCover = false;
  for (auto* o = onLocked; o; o = o->parent())
    underCover = underCover || o == menu().LockLevelBtn[2].get();
  EXPECT_TRUE(underCover) << onLocked->name();
}

TEST_F(MenuTest, CottonMode2levelOpensTheProgressPage) {
  store().setInt("unlocklevelmode1", 4);
  store().setInt("unlocklevelmode2", 30);
  launchMenu();
  clearAds();
  menu().CottonMode2level();
  EXPECT_TRUE(open(menu().Loadingpanel));
  EXPECT_FALSE(open(menu().Topbarpanel));
  EXPECT_EQ(adRequests(), (Strings{"HideAdmobBannerTop"}));
  runFor(3.05);
  EXPECT_TRUE(menu().LevelSelectionPanel->activeSelf());
  EXPECT_FALSE(open(menu().Loadingpanel));
  EXPECT_TRUE(open(menu().Topbarpanel));
  EXPECT_EQ(menu().fillimage->fillAmount(), 0);
  EXPECT_EQ(adRequests(), (Strings{"HideAdmobBannerTop"}));
  auto& board = *menu().LevelSelectionPanel->getComponent<game::ProgressBoard>();
  EXPECT_EQ(board.mode1Text->text(), "4 of 15 done");
  EXPECT_EQ(board.mode2Text->text(), "10 of 10 done");
  EXPECT_NEAR(board.mode1Bar->fillAmount(), 4.0 / 15, 1e-5);
  // A level started from anywhere closes the page.
  menu().Loadlevel(2);
  EXPECT_FALSE(menu().LevelSelectionPanel->activeSelf());
}

}  // namespace
}  // namespace menu_test
