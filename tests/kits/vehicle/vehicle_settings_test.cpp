/*
 * Checks the per-world vehicle settings: which truck counts as the current player, and which
 * driving preset applies. Trucks register through being enabled, so the player tests switch
 * objects off and on and read currentPlayer() without stepping the world. The preset tests read
 * the list directly, then drive a truck under an invalid index.
 */
#include <gtest/gtest.h>

#include "kits/vehicle/truck_fixture.h"

namespace {

class VehicleSettingsTest : public vehicle_test::TruckFixture {};

TEST_F(VehicleSettingsTest, TheCurrentPlayerIsThePlayerTruckEnabledLast) {
  auto& settings = kits::vehicleSettings(world);
  EXPECT_EQ(settings.currentPlayer(), nullptr);
  auto& first = truck("First");
  EXPECT_EQ(settings.currentPlayer(), &first);
  auto& second = truck("Second", {10, 0.3f, 0});
  EXPECT_EQ(settings.currentPlayer(), &second);

  second.gameObject().setActive(false);
  EXPECT_EQ(settings.currentPlayer(), &second) << "a hidden player truck stays the current one";
  first.gameObject().setActive(false);
  first.gameObject().setActive(true);
  EXPECT_EQ(settings.currentPlayer(), &first);
}

TEST_F(VehicleSettingsTest, ATruckThatIsNoPlayerNeverBecomesTheCurrentOne) {
  auto& player = truck("Player");
  auto& other = world.createObject("Traffic");
  // The object is inactive while the controller is added, so isPlayer is already false when it is
  // first enabled. Added to an active object, it could take the player's place before the flag was
  // cleared.
  other.setActive(false);
  other.addComponent<kits::TruckController>().isPlayer = false;
  other.setActive(true);
  EXPECT_EQ(kits::vehicleSettings(world).currentPlayer(), &player);
}

TEST_F(VehicleSettingsTest, PresetsIncludeSimulationAndStunt) {
  const auto& presets = kits::vehicleSettings(world).presets;
  // An assertion that ends the test here, since presets[3] below would otherwise read past a
  // shorter list.
  ASSERT_GE(presets.size(), 4u);
  EXPECT_EQ(presets[0].name, "Simulation");
  EXPECT_EQ(presets[3].name, "Stunt");
  EXPECT_GT(presets[3].engineAcceleration, presets[0].engineAcceleration);
}

TEST_F(VehicleSettingsTest, AnIndexOutOfRangeFallsBackToTheFirstPresetWithOneErrorLine) {
  auto& settings = kits::vehicleSettings(world);
  settings.behaviourIndex = 7;
  auto& t = truck();
  run(1);
  t.setInput(1, 0, 0, false);
  run(2);
  // Three seconds are 180 steps, yet one line is allowed, so the error must not repeat per step.
  // The count is taken before activePreset(log) is called directly below.
  EXPECT_EQ(log.countContaining("behaviour index 7 is out of range"), 1u);
  EXPECT_GT(t.speed(), 4.0f) << "it still drives, on the first preset";
  EXPECT_EQ(&settings.activePreset(log), &settings.presets[0]);
}

}  // namespace
