/*
 * Fills a type registry with the game's component classes, taking the kits' types first and then
 * the loading, startup, level, HUD and menu classes in groups. It keeps no state of its own: what
 * it adds goes into the registry that the caller passes in.
 */
#include "game/game_types.h"

#include "game/hud/ui_controller.h"
#include "game/level/character.h"
#include "game/level/check_point.h"
#include "game/level/checkpnt.h"
#include "game/level/colliderscript.h"
#include "game/level/game_manager.h"
#include "game/level/horn_controller.h"
#include "game/level/level_com_script.h"
#include "game/level/spark_controller.h"
#include "game/level/target_indicator.h"
#include "game/level/truck_play.h"
#include "game/menu/main_menu.h"
#include "game/startup/ads_manager.h"
#include "game/startup/no_internet_notice.h"
#include "game/startup/splash_screen.h"
#include "game/state/load_cpntroller.h"
#include "game/state/loading.h"
#include "kits/kit_types.h"

namespace game {

// The registry is changed in place and nothing is returned. A class added here needs its header
// among the includes above, because the template call names the class itself.
void registerGameTypes(engine::TypeRegistry& registry) {
  kits::registerKitTypes(registry);

  registry.add<loading>();
  registry.add<Load_Cpntroller>();

  registry.add<AdsManager>();
  registry.add<SplashScreen>();
  registry.add<NoInternetNotice>();

  registry.add<GameManager>();
  registry.add<TruckPlay>();
  registry.add<sparkController>();
  registry.add<checkPoint>();
  registry.add<Checkpnt>();
  registry.add<colliderscript>();
  registry.add<LevelComScript>();
  registry.add<TargetIndicator>();
  registry.add<HornController>();
  registry.add<Character>();

  registry.add<UIController>();

  registry.add<MainMenu>();
}

}  // namespace game
