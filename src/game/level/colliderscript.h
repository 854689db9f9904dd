// A crash sensor on a stunt truck: a collision with an "environment" or "water" object loses
// the level outright, whatever the checkpoint says. Also puts the truck back at the start point
// of the selected mode-1 level on request (`Resetpos`).
#pragma once

#include "engine/core/component.h"
#include "engine/data/type_builder.h"

namespace game {

class colliderscript : public engine::Component {
  RIGWAY_COMPONENT(colliderscript)
 public:
  static void describe(engine::TypeBuilder<colliderscript>& t);

  static constexpr double kGameOverDelay = 1.5;

  engine::Live<engine::GameObject> Gameover;
  engine::Live<engine::GameObject> LevelFailText;

  void Start() override;
  void OnCollisionEnter(const engine::Collision& collision) override;

  void Resetpos();

 private:
  engine::Task GameOverPanelWithDelay(double delay);

  bool crashed_ = false;
};

}  // namespace game
