// The level checker behind `rigway --check-scenes`: for every level of a level scene (one that
// holds a GameManager) it checks what a player needs of it, by the geometry of its colliders:
// the start point stands on the road and out of the water, the route starts there and runs
// through the checkpoint to the finish, nothing solid and no water lies across the route before
// the finish (short jumps aside), no route point lies under water, and every instruction text
// fits its panel. Each fault names the level and what is wrong.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
class Scene;
class Text;
}  // namespace engine

namespace game {

class GameManager;

class LevelCheck {
 public:
  // How the game's font draws: the width of a run of text and the height of a line, at a font
  // size, in canvas units.
  struct TextMetrics {
    std::function<float(std::string_view text, float fontSize)> width;
    std::function<float(float fontSize)> lineHeight;
  };

  // A route may leave the road for a jump no longer than this, in metres.
  static constexpr float kLongestJump = 8;

  explicit LevelCheck(TextMetrics metrics) : metrics_(std::move(metrics)) {}

  // "LEVEL: what is wrong" for each fault of the scene's levels; none for a scene without a
  // level manager.
  std::vector<std::string> check(const engine::Scene& scene) const;

 private:
  std::vector<std::string> checkLevel(const GameManager& manager, std::size_t index) const;
  std::vector<std::string> checkInstructions(const GameManager& manager) const;

  TextMetrics metrics_;
};

}  // namespace game
