/*
 * Runs a timed return to the splash: Start sets the saved flag and begins the wait, after which
 * the task hides the panel and loads the scene. Update moves the bar on its own and has no say in
 * when loading ends.
 */
#include "game/loading/loading.h"

#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "game/platform/platform_calls.h"
#include "game/prefs/prefs.h"
#include "game/refs/scene_refs.h"
#include "game/scenes/build_index.h"

namespace game {

RIGWAY_REGISTER_COMPONENT(loading)

void loading::describe(engine::TypeBuilder<loading>& t) {
  t.field("fillimage", &loading::fillimage);
  t.field("loadingpanel2", &loading::loadingpanel2);
}

void loading::Start() {
  prefs::setString(prefs::store(world()), keys::kFromSplash, kYes);
  startTask(loadSplash());
}

void loading::Update() {
  // One hundredth per frame fills an empty bar in 100 frames, about 1.7 s at 60 frames a second.
  if (fillimage) fillimage->setFillAmount(fillimage->fillAmount() + 0.01f);
}

engine::Task loading::loadSplash() {
  co_await engine::Seconds(3);
  setShown(loadingpanel2, false);
  world().loadScene(scenes::kSplash);
  platform::setMasterVolume(world(), 1);
}

}  // namespace game
