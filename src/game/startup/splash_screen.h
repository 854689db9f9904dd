// The splash component of scene 0. Until the player has given consent, on every launch, it shows
// the consent panel, which says what the game keeps and why, with a button to accept and one to
// read the privacy policy; consent also comes by itself 25 s after the panel appears. Once
// consent is given, in this launch or an earlier one, the loading panel shows with the truck
// riding the bar and the main menu loads 10 s later; on launches after the one of the consent,
// an app-open ad is asked for 8 s after the start. The splash also writes the first-launch keys
// and, at consent, the starting volumes and the first owned truck. It publishes itself so that
// later scenes can reach its no-internet notice `NoInternetonnection` (see NoInternetNotice for
// how that notice outlives the splash scene).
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
  static constexpr double kAutoConsent = 25;
  static constexpr double kAppOpenAfter = 8;
  static constexpr int kSleepTimeout = 50;
  static constexpr float kStartVolume = 0.5f;

  engine::Live<engine::Image> fillimage;
  engine::Live<engine::GameObject> loadingPanel;
  engine::Live<engine::GameObject> privacyPolicy;
  engine::Live<engine::GameObject> NoInternetonnection;
  engine::Live<engine::RectTransform> truckImage;
  static engine::Live<SplashScreen> Instance;

  void Start() override;
  void Update() override;
  void MoveTruck();
  // The consent step; also scheduled 25 s after the consent panel shows.
  void AcceptPrivacyPolicy();
  // Opens the privacy policy, or the no-internet notice without a network; consent follows when
  // the player comes back with the back key (Escape on the desktop) held.
  void ReadPrivacyPolicy();
  void AppOpen();

 private:
  bool consentGiven() const;
  void showLoadingPanel();
  engine::Task StartLoading();
  engine::Task StartLoading2();
  engine::Task OpenURLAndWait();
};

}  // namespace game
