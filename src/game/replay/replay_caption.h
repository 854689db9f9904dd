// The line low on the screen while a replay plays ("REPLAY ..."), and the notice when one cannot
// be shown to its end. Built in code on the persistent scene, above the game's screens
// and below the ads; it takes no touches.
#pragma once

#include <string>

#include "engine/core/live.h"

namespace engine {
class GameObject;
class Text;
class World;
}  // namespace engine

namespace game {

class ReplayCaption {
 public:
  static constexpr const char* kObjectName = "ReplayCaption";

  // Shows `text`; for that many real seconds, or until hidden when 0.
  void show(engine::World& world, const std::string& text, double seconds);
  void hide();
  // Hides a caption whose time is up.
  void tick(engine::World& world);
  // What it says while shown; empty when hidden.
  std::string shownText() const;

 private:
  void build(engine::World& world);

  engine::Live<engine::GameObject> root_;
  engine::Live<engine::Text> text_;
  double hideAt_ = 0;
};

}  // namespace game
