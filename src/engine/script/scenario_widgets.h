// The scenario driver's window on the widget toolkit and the listener: which button a `tap`
// presses, what a text label shows, a slider's value, an image's fill, a widget's anchored
// position, the master volume. Each reader takes the object and/or component a reference named
// and answers nullopt when that is not such a widget.
#pragma once

#include <optional>
#include <string>

#include "engine/core/math.h"

namespace engine {

class Component;
class GameObject;
class World;

class ScenarioWidgets {
 public:
  // Presses the first shown, interactable button bound to that operation and argument. A cover on
  // the button itself that stops touches (a locked level's lock) takes the press instead, as it
  // would a player's, and a log line says so. Empty when a button was there to press, else why
  // there was none.
  static std::string tap(World& world, const std::string& type, const std::string& method,
                         const std::string& argument);
  static std::optional<std::string> text(GameObject* object, Component* component);
  // A slider's value or an image's fill amount.
  static std::optional<double> value(GameObject* object, Component* component);
  static std::optional<Vec2> anchoredPosition(GameObject* object, Component* component);
  // Moves a slider as a player would: through setValue, so its notification runs on a change.
  static bool slide(GameObject* object, Component* component, float value);
  static std::optional<float> masterVolume(World& world);
};

}  // namespace engine
