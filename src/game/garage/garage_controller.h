// The garage page of the main menu: the player looks at the trucks one at a time, buys the
// locked one with coins and picks the one to drive. An owned truck on show is at once the chosen
// one (the saved "CurrentCar", which the level scenes use to pick the truck they place); the start
// button leads on to the mode page behind the loading panel.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/data/type_builder.h"

namespace engine {
class AudioSource;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class GarageController : public engine::Component {
  RIGWAY_COMPONENT(GarageController)
 public:
  static void describe(engine::TypeBuilder<GarageController>& t);

  using ObjectRef = engine::Live<engine::GameObject>;

  static constexpr int kTruckPrice = 4000;
  static constexpr const char* kTruckPriceLabel = "4,000";
  static constexpr int kSleepTimeout = 50;
  static constexpr engine::Vec2 kTruckStart{-916, 130};
  static constexpr float kBarStep = 0.01f;  // per frame
  static constexpr double kLoadingWait = 3;

  static engine::Live<GarageController> Instance;
  // The showroom trucks by truck index, in the order of the level scenes' trucks.
  std::vector<ObjectRef> Cars;
  ObjectRef buyBtn;
  ObjectRef startBtn;
  ObjectRef EnoughCoinspanel;
  engine::Live<engine::Text> carPrices;
  ObjectRef prizeLabel;
  engine::Live<engine::AudioSource> BuySound;
  int CurrentTruck = 0;
  ObjectRef Garagepanel;
  ObjectRef Avg1;
  ObjectRef Avg2;
  ObjectRef Loadingpanel;
  ObjectRef Lock;
  engine::Live<engine::Image> fillimage;
  bool startfilling = false;
  engine::Live<engine::RectTransform> truckImage;

  void Start() override;
  void Update() override;

  void NextCar();
  void PreviousCar();
  void BuyCar();
  void CheckUnlockedCars();
  void Startgame();
  void Get500coins();
  void Home();
  void Ads();
  // The not-enough-coins panel's close button: the panel goes, the top bar and the page's
  // banners come back.
  void CloseEnoughCoinspanel();

 private:
  void showTruck(int index);
  void showBuy(bool locked);
  engine::Task Start_Loading_Modepanel();
};

}  // namespace game
