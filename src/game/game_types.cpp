#include "game/game_types.h"

#include "kits/kit_types.h"

namespace game {
void registerGameTypes(engine::TypeRegistry& registry) { kits::registerKitTypes(registry); }
}  // namespace game
