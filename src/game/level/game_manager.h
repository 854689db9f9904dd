// The level manager of a level scene (build index 2 for mode 1, 3 for mode 2). At start it
// reads the choices the menu saved, puts the chosen truck at the level's start point, switches
// that level on, labels it and, in mode 1, types the level's instruction before starting the
// clock. The level's components reach the current truck, the start points, the respawn request
// and the checkpoint chime through its Instance.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/data/type_builder.h"

namespace engine {
class AudioSource;
class Text;
class World;
}  // namespace engine

namespace game {

class GameManager : public engine::Component {
  RIGWAY_COMPONENT(GameManager)
 public:
  static void describe(engine::TypeBuilder<GameManager>& t);

  static constexpr int kLastInstructionIndex = 14;
  static constexpr double kPauseAfterInstruction = 2;
  static constexpr double kResetDelay = 0.1;

  static engine::Live<GameManager> Instance;
  std::vector<engine::Live<engine::GameObject>> cars;
  std::vector<engine::Live<engine::GameObject>> startlevelpostion;
  std::vector<engine::Live<engine::GameObject>> levels;
  engine::Live<engine::Text> Levelno;
  // The respawn request: a checkPoint answers it by putting the truck back at its pose.
  bool checkpoints = false;
  engine::Live<engine::AudioSource> checkedPoint;
  engine::Live<engine::Text> instructionText;
  float letterDelay = 0.1f;
  std::vector<std::string> levelInstructions;
  engine::Live<engine::GameObject> InstructionPanel;

  void Start() override;

  // The truck the player drives: `cars` at the saved "CurrentCar"; null, with an error line,
  // when that index lies outside `cars`.
  engine::GameObject* currentTruck();
  // The saved level of the mode "GameMode" names; -1 when it names neither mode.
  int selectedLevelIndex();
  // `startlevelpostion` at the selected level index; null, with an error line, when out of range.
  engine::GameObject* startPoint();
  engine::GameObject* startPointAt(int levelIndex);
  // Raises the respawn request, unless the attempt is already lost.
  void raiseRespawnRequest();
  // The attempt is lost (a final failure or a crash): no respawn request is answered any more,
  // a pending one is dropped, so the truck stays where it stopped for the game-over panel.
  void loseAttempt();
  bool attemptLost() const { return attemptLost_; }

  // The current truck of the live level manager; null when there is none.
  static engine::GameObject* liveCurrentTruck(engine::World& world);

  void positionset();
  void resetposition();
  void Reset();

 private:
  void setUpMode(int levelIndex, bool mode1);
  void placeAt(engine::GameObject* point);
  engine::Task DisplayInstructions();

  bool attemptLost_ = false;
};

}  // namespace game
