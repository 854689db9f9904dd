// The mode page and the two level pages of the main menu: the level buttons marked from the
// saved progress, each list scrolled to the player's progress, and the level buttons that save
// the choice and load the level scene behind the loading panel.
#include <algorithm>

#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "game/menu/main_menu.h"
#include "game/platform/platform_calls.h"
#include "game/prefs/prefs.h"
#include "game/refs/scene_refs.h"
#include "game/scenes/build_index.h"
#include "game/startup/ads_manager.h"

namespace game {
namespace {

constexpr int kMode1Behaviour = 0;
constexpr int kMode2Behaviour = 3;

engine::GameObject* at(const MainMenu::ObjectList& list, std::size_t i) {
  return i < list.size() ? list[i].get() : nullptr;
}

}  // namespace

// Levels 0 to `unlocked` are playable: their lock covers go, the highest shows the current-level
// mark and those below it the completed-level mark. Levels above are left as the scene lays
// them out, locked. A saved value past the last level (a granted skip can push it there) marks
// every level completed; the walk stops at the end of the longest list, whatever the value.
void MainMenu::markLevels(int unlocked, const LevelMarks& marks) {
  if (unlocked < 0) return;
  std::size_t longest = std::max({marks.lock.size(), marks.current.size(), marks.last.size()});
  std::size_t last = std::min(static_cast<std::size_t>(unlocked), longest);
  for (std::size_t i = 0; i <= last && i < longest; ++i) {
    setShown(at(marks.lock, i), false);
    setShown(at(marks.current, i), i == static_cast<std::size_t>(unlocked));
    setShown(at(marks.last, i), i < static_cast<std::size_t>(unlocked));
  }
  if (!marks.list || !marks.list->content) return;
  // One step left per completed level shown, so the highest unlocked level comes into view.
  int shownMarks = 0;
  for (std::size_t i = 0; i <= last && i < marks.last.size(); ++i)
    if (marks.last[i] && marks.last[i]->activeSelf()) ++shownMarks;
  // Through the scroll view, which keeps the place when the page first opens.
  marks.list->scrollBy({-kLevelSpacing * static_cast<float>(shownMarks), 0});
}

void MainMenu::Mode1Simulationlevel() {
  chooseMode(kMode1);
  startTask(Start_Loading_Mode1Simulationlevel());
}

void MainMenu::Mode2Stuntlevel() {
  chooseMode(kMode2);
  startTask(Start_Loading_Mode2Stuntlevel());
}

void MainMenu::chooseMode(const char* mode) {
  prefs::setString(prefs::store(world()), keys::kGameMode, mode);
  showLoading();
  AdsManager& ads = AdsManager::Instance(world());
  ads.HideAdaptiveBannerTop();
  ads.ShowBannerRectangle();
  ads.ShowBannerTop();
  if (truckImage) truckImage->setAnchoredPosition(kTruckStart);
}

engine::Task MainMenu::Start_Loading_Mode1Simulationlevel() {
  co_await engine::Seconds(kLoadingWait);
  setShown(Mode1SimulationLevelPanel, true);
  setShown(Modepanel, false);
  finishPageChange();
}

engine::Task MainMenu::Start_Loading_Mode2Stuntlevel() {
  co_await engine::Seconds(kLoadingWait);
  setShown(Modepanel, false);
  setShown(Mode2StuntLevelPanel, true);
  finishPageChange();
}

void MainMenu::finishPageChange() {
  setShown(Loadingpanel, false);
  closePanelBanners();
  setShown(Topbarpanel, true);
  startfilling = false;
  setBar(0);
}

void MainMenu::CottonMode2level() {
  showLoading();
  startTask(Start_Loading_Mode2level());
}

engine::Task MainMenu::Start_Loading_Mode2level() {
  AdsManager::Instance(world()).HideAdmobBannerTop();
  co_await engine::Seconds(kLoadingWait);
  setShown(LevelSelectionPanel, true);
  setShown(Loadingpanel, false);
  setShown(Topbarpanel, true);
  startfilling = false;
  setBar(0);
}

void MainMenu::Loadlevel(int i) {
  loadLevel(keys::kSelectedLevelMode1, i, kMode1Behaviour);
  startTask(Start_Loading_Process());
}

void MainMenu::Loadlevelmode2(int i) {
  loadLevel(keys::kSelectedLevelMode2, i, kMode2Behaviour);
  startTask(Start_Loading_Process2());
}

void MainMenu::loadLevel(const IntKey& key, int level, int behaviourIndex) {
  platform::useSteeringWheel(world());
  setShown(MainMenuPanel, false);
  setShown(LevelSelectionPanel, false);
  platform::setMasterVolume(world(), 1);
  platform::setMaxCrashSound(world(), 4);
  prefs::setInt(world(), key, level);
  prefs::setInt(world(), keys::kTimeCounter, 0);
  startfilling = true;
  setShown(Topbarpanel, false);
  setShown(Loadingpanel, true);
  Invoke("Ads", 1);
  AdsManager& ads = AdsManager::Instance(world());
  ads.HideAdaptiveBannerTop();
  ads.ShowBannerRectangle();
  ads.ShowBannerTop();
  if (truckImage) truckImage->setAnchoredPosition(kTruckStart);
  platform::setBehaviourIndex(world(), behaviourIndex);
}

engine::Task MainMenu::Start_Loading_Process() {
  co_await engine::Seconds(kLoadingWait);
  loadLevelScene(scenes::kMode1);
}

engine::Task MainMenu::Start_Loading_Process2() {
  co_await engine::Seconds(kLoadingWait);
  loadLevelScene(scenes::kMode2);
}

void MainMenu::loadLevelScene(int scene) {
  setShown(Loadingpanel, true);
  AdsManager& ads = AdsManager::Instance(world());
  ads.HideAdmobBannerRectangle();
  ads.HideAdmobBannerTop();
  setBar(1);
  world().loadScene(scene);
}

void MainMenu::Ads() {
  AdsManager::Instance(world()).ShowInterstitial();
}

}  // namespace game
