// The player's choice of camera in a level: chase (the chase camera as the scene sets it), close
// chase, bonnet (from the truck's cab, looking down the road) and top-down. The Camera action (C,
// or the controller's view button) steps to the next; the choice is saved, so every level starts
// with the camera the player left. Sits on the level's camera beside its ChaseCamera, which it
// tunes for the two chase views and sets aside for the others.
#pragma once

#include "engine/core/component.h"
#include "engine/core/live.h"
#include "engine/core/math.h"
#include "engine/data/type_builder.h"

namespace engine {
class ChaseCamera;
class GameObject;
}  // namespace engine

namespace game {

class CameraViews : public engine::Component {
  RIGWAY_COMPONENT(CameraViews)
 public:
  enum View { kChase = 0, kCloseChase = 1, kBonnet = 2, kTopDown = 3 };
  static constexpr int kViewCount = 4;
  static const char* viewName(int view);

  static void describe(engine::TypeBuilder<CameraViews>& t);

  engine::Live<engine::ChaseCamera> chase;
  int currentView = kChase;
  // Close chase: nearer and lower than the scene's chase camera.
  float closeDistance = 7;
  float closeHeight = 2.6f;
  float closeLookHeight = 1.4f;
  // Bonnet: the eye sits this high, and this far ahead of the front axle, looking down the road
  // over the bonnet.
  float bonnetHeight = 2.3f;
  float bonnetAhead = 1.0f;
  // Top-down: how high above the truck, and how quickly the camera follows.
  float topHeight = 38;
  float topSmoothing = 6;

  void NextView();
  void SetView(int view);

  void Start() override;
  void Update() override;

 private:
  void apply();
  engine::GameObject* target() const;
  void placeBonnet(engine::GameObject& truck);
  void placeTopDown(engine::GameObject& truck, double dt);

  // The scene's own chase settings, for the chase view.
  float chaseDistance_ = 8;
  float chaseHeight_ = 3;
  float chaseLookHeight_ = 1;
  engine::Vec3 heading_ = engine::Vec3::forward();
  bool placed_ = false;
};

}  // namespace game
