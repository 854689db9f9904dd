// Moving a widget toward a spot: the truck images that ride the loading bars of the splash, the
// menu and the level HUD.
#pragma once

#include "engine/core/math.h"

namespace game {

// `from` moved by at most `maxStep` toward `to`; `to` itself once it is that near.
engine::Vec2 stepToward(engine::Vec2 from, engine::Vec2 to, float maxStep);

}  // namespace game
