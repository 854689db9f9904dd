// A button that also shows and hides objects when clicked: before its own operation runs, hidden
// first and shown second, and on its own when the button has no operation.
#include <gtest/gtest.h>

#include "engine/ui/show_hide_on_click.h"
#include "engine/ui/ui_fixture.h"

namespace {

using ui_test::UiFixture;

class ShowHide : public UiFixture {
 protected:
  // Makes a bare object under the canvas in a known starting state, so a later activeSelf() shows
  // whether the click changed it.
  engine::GameObject& plain(const char* name, bool active) {
    auto& o = world.createObject(name, canvasObject);
    o.setActive(active);
    return o;
  }
};

// Each title starts in the opposite state to the one expected, so both checks need a real switch.
// The hit shows that the button's own operation still runs beside the toggles.
TEST_F(ShowHide, SwitchesItsObjectsBeforeTheButtonsOperation) {
  auto& garageTitle = plain("GarageText", false);
  auto& mainTitle = plain("MainMenuText", true);
  auto& b = button("Play", {0, 0}, "Hit");
  auto& toggles = b.gameObject().addComponent<engine::ShowHideOnClick>();
  toggles.show = {engine::Live<engine::GameObject>(&garageTitle)};
  toggles.hide = {engine::Live<engine::GameObject>(&mainTitle)};
  frame();
  tap({0, 0});
  EXPECT_EQ(spy->hits, 1);
  EXPECT_TRUE(garageTitle.activeSelf());
  EXPECT_FALSE(mainTitle.activeSelf());
}

// Both starts hidden and is on both lists, so it ends up shown only because showing comes after
// hiding. The close button also sits inside the panel it hides, so the switching has to carry on
// after its own object has gone inactive. The button has no target, and with toggles beside it
// that must not be logged as a mistake.
TEST_F(ShowHide, WorksWithoutAnOperationAndShowsWhatIsOnBothLists) {
  auto& panel = plain("Panel", true);
  auto& close = widget("Close", {0, 0}, {200, 100}, &panel);
  close.addComponent<engine::Image>();
  close.addComponent<engine::Button>();
  auto& toggles = close.addComponent<engine::ShowHideOnClick>();
  auto& both = plain("Both", false);
  toggles.hide = {engine::Live<engine::GameObject>(&panel),
                  engine::Live<engine::GameObject>(&both)};
  toggles.show = {engine::Live<engine::GameObject>(&both)};
  frame();
  tap({0, 0});
  EXPECT_FALSE(panel.activeSelf());
  EXPECT_TRUE(both.activeSelf());
  EXPECT_FALSE(log.contains("no target"));
}

// The component needs a button on its own object; when there is none it reports that in the log,
// without waiting for a click.
TEST_F(ShowHide, WithoutAButtonItSaysSo) {
  auto& o = plain("Lonely", true);
  o.addComponent<engine::ShowHideOnClick>();
  frame();
  EXPECT_TRUE(log.contains("there is no button on this object"));
}

}  // namespace
