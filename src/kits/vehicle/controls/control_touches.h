// Finding the fingers that are on an on-screen driving control. A finger counts only where the
// control is what it would touch: a panel laid over the HUD (the pause panel) takes the finger
// instead, as it would from a button.
#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/input/input.h"
#include "engine/ui/ui_rect.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace kits {

// The control's rectangle in screen pixels (min top-left), if it sits on a canvas.
std::optional<engine::UiRect> controlScreenRect(engine::World& world,
                                                const engine::GameObject& control);
// True when a finger at `screenPos` lands on `control` (or a widget inside it).
bool touchLandsOn(engine::World& world, const engine::GameObject& control, engine::Vec2 screenPos);
// A finger that is down now (not lifting this frame) and lands on `control`.
const engine::Touch* heldTouchOn(engine::World& world, const engine::GameObject& control);

}  // namespace kits
