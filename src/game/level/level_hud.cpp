/*
 * Defines the shared slot through which level code finds its HUD.
 */
#include "game/level/level_hud.h"

namespace game {

engine::Live<engine::Component> LevelHud::Current;

}  // namespace game
