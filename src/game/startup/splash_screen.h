// The splash component of scene 0: shows its loading panel with the truck riding the bar and
// loads the main menu 10 s later. It publishes itself so that later scenes can reach its
// no-internet notice `NoInternetonnection` (see NoInternetNotice for how that notice outlives
// the splash scene).
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/data/type_builder.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace game {

class SplashScreen : public engine::Component {
  RIGWAY_COMPONENT(SplashScreen)
 public:
  static void describe(engine::TypeBuilder<SplashScreen>& t);

  static constexpr engine::Vec2 kTruckStart{-811, 130};
  static constexpr engine::Vec2 kTruckEnd{-76, 130};
  static constexpr float kTruckSpeed = 400;  // canvas units per second
  static constexpr float kBarStart = 0.116f;
  static constexpr float kBarGrowth = 0.5f;  // per second
  static constexpr double kWait = 10;
  static constexpr int kSleepTimeout = 50;

  engine::Live<engine::Image> fillimage;
  engine::Live<engine::GameObject> loadingPanel;
  engine::Live<engine::GameObject> privacyPolicy;
  engine::Live<engine::GameObject> NoInternetonnection;
  engine::Live<engine::RectTransform> truckImage;
  static engine::Live<SplashScreen> Instance;

  void Start() override;
  void Update() override;
  void MoveTruck();

 private:
  engine::Task StartLoading2();
};

}  // namespace game
