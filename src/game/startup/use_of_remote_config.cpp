/*
 * Despite the name, no remote configuration is read here: the component raises a counter in the
 * prefs store and its field mirrors the result.
 */
#include "game/startup/use_of_remote_config.h"

#include "engine/store/store.h"
#include "game/prefs/prefs.h"

namespace game {

RIGWAY_REGISTER_COMPONENT(UseOfRemoteConfig)

void UseOfRemoteConfig::describe(engine::TypeBuilder<UseOfRemoteConfig>& t) {
  t.field("appLaunchCount", &UseOfRemoteConfig::appLaunchCount);
}

void UseOfRemoteConfig::Start() {
  engine::Store& store = prefs::store(world());
  appLaunchCount = prefs::addInt(store, keys::kAppLaunchCount, 1);
  store.save();
}

}  // namespace game
