// A stand-alone loading screen that leads back to the splash scene: it marks "fromsplash",
// waits 3 s behind its panel and loads build index 0. Its bar grows every frame regardless of
// any flag. No scene of the catalogue's play flow leads to it.
#pragma once

#include "engine/core/component.h"
#include "engine/data/type_builder.h"

namespace engine {
class Image;
}

namespace game {

class loading : public engine::Component {
  RIGWAY_COMPONENT(loading)
 public:
  static void describe(engine::TypeBuilder<loading>& t);

  engine::Live<engine::Image> fillimage;
  engine::Live<engine::GameObject> loadingpanel2;

  void Start() override;
  void Update() override;

 private:
  engine::Task loadSplash();
};

}  // namespace game
