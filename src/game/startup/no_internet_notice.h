// Keeps the splash scene's no-internet notice alive for the whole run.
//
// The level skip and the garage's coin offer show "the splash component's NoInternetonnection"
// while the menu or a level is loaded, long after the splash scene itself is gone. So the notice
// is not a child of the splash canvas: it sits under a root object of its own that carries its
// own canvas and this component. When that root wakes, at the load of the splash scene, it moves
// itself to the persistent scene, so the notice object (and SplashScreen's reference to it) stays
// valid in every later scene. The SplashScreen component does die with scene 0, so code that
// wants the notice calls `show(world)`, which tries SplashScreen.Instance's NoInternetonnection
// first and this component's published Instance next. The notice's close button is bound to
// `NoIntBack`. Should scene 0 be loaded again, the second copy stands down in favour of the first.
#pragma once

#include "engine/core/component.h"
#include "engine/data/type_builder.h"

namespace engine {
class World;
}

namespace game {

class NoInternetNotice : public engine::Component {
  RIGWAY_COMPONENT(NoInternetNotice)
 public:
  static void describe(engine::TypeBuilder<NoInternetNotice>& t);

  // The notice panel itself: hidden until shown.
  engine::Live<engine::GameObject> notice;
  static engine::Live<NoInternetNotice> Instance;

  void Awake() override;
  void NoIntBack();

  // Shows the no-internet notice; false, with an error line, when there is none to show.
  static bool show(engine::World& world);
};

}  // namespace game
