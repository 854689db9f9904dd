/*
 * Publishes one notice component and lets callers show its panel without knowing which object
 * holds it. Awake decides which copy is kept, show picks a panel and turns it on, and NoIntBack
 * hides the panel of its own component.
 */
#include "game/startup/no_internet_notice.h"

#include "engine/core/world.h"
#include "game/refs/scene_refs.h"
#include "game/startup/splash_screen.h"

namespace game {

RIGWAY_REGISTER_COMPONENT(NoInternetNotice)

engine::Live<NoInternetNotice> NoInternetNotice::Instance;

void NoInternetNotice::describe(engine::TypeBuilder<NoInternetNotice>& t) {
  t.field("notice", &NoInternetNotice::notice);
  t.classField("Instance", &NoInternetNotice::Instance);
  t.op("NoIntBack", &NoInternetNotice::NoIntBack);
}

void NoInternetNotice::Awake() {
  // A copy that finds another one published destroys its whole object and returns before it can
  // take over Instance.
  if (Instance && Instance.get() != this) {
    world().destroy(gameObject());
    return;
  }
  Instance = this;
  world().dontDestroyOnLoad(gameObject());
}

void NoInternetNotice::NoIntBack() {
  setShown(notice, false);
}

bool NoInternetNotice::show(engine::World& world) {
  engine::GameObject* target = nullptr;
  if (SplashScreen::Instance) target = SplashScreen::Instance->NoInternetonnection.get();
  // Reached both when the splash component is gone and when it is there but its reference is
  // empty.
  if (!target && Instance) target = Instance->notice.get();
  if (!target) {
    world.log().error(
        "no no-internet notice to show: neither the splash nor a kept notice has one");
    return false;
  }
  target->setActive(true);
  return true;
}

}  // namespace game
