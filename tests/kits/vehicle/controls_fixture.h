// The level HUD's driving controls built in code the way the level scenes lay them out: a
// 1920 x 1080 canvas on a screen of the same size (so canvas units and pixels differ only in
// origin and the direction of y), the wheel, the tilt gauge, the pedals and the touch buttons,
// each in its scheme's group under one OnScreenControls.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/world.h"
#include "engine/input/device_tilt.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "kits/vehicle/controls/on_screen_controls.h"
#include "kits/vehicle/vehicle_settings.h"

namespace vehicle_test {

// The constructor builds the whole HUD in an empty scene, so a test body starts with every control
// in place and only picks a scheme, feeds touches through frame() and reads the result from
// held(). Nothing is stepped during construction; the first frame runs when the test asks for one.
class ControlsFixture : public ::testing::Test {
 protected:
  // Positions are in canvas units from the centre of the 1920 x 1080 canvas with y up, so the
  // edges lie at 960 and 540 either way and a negative y is in the lower half.
  static constexpr engine::Vec2 kWheelAt{-540, -330};
  static constexpr engine::Vec2 kGasAt{620, -390};
  // The gas and brake points are 180 units apart and a button is 150 wide, so a finger on one
  // never touches the other.
  static constexpr engine::Vec2 kBrakeAt{440, -400};
  static constexpr engine::Vec2 kLeftAt{-620, -400};
  static constexpr engine::Vec2 kRightAt{-380, -400};

  ControlsFixture() {
    log.setStderr(false);
    input = &world.addService(std::make_unique<engine::Input>());
    input->setScreenSize({1920, 1080});
    world.addService(std::make_unique<engine::UiSystem>());
    world.newEmptyScene();
    canvasObject = &world.createObject("HUD");
    canvas = &canvasObject->addComponent<engine::Canvas>();
    canvasObject->addComponent<engine::RectTransform>();
    auto& root = widget("DrivingControls", {0, 0}, {1920, 1080}, canvasObject);
    // The root stays inactive while it is filled, so OnScreenControls does not become active in
    // the hierarchy before its groups, wheel, gauge and buttons are all assigned.
    root.setActive(false);
    controls = &root.addComponent<kits::OnScreenControls>();
    // group() parents to the controls' own object, so `controls` has to be set before this line.
    buildWheel(group(controls->steeringWheelGroup, "SteeringWheelControls"));
    buildTilt(group(controls->tiltGroup, "TiltControls"));
    auto& pedals = group(controls->pedalsGroup, "Pedals");
    addButton(pedals, "BrakePedal", kBrakeAt, "Brake");
    addButton(pedals, "GasPedal", kGasAt, "Gas");
    auto& touch = group(controls->touchButtonsGroup, "TouchButtons");
    addButton(touch, "LeftButton", kLeftAt, "Left");
    addButton(touch, "RightButton", kRightAt, "Right");
    // Brake and gas appear twice, at the same points and with the same actions as the pedals. That
    // works because the pedals and the touch buttons belong to different schemes and do not show
    // together.
    addButton(touch, "BrakeButton", kBrakeAt, "Brake");
    addButton(touch, "GasButton", kGasAt, "Gas");
    root.setActive(true);
  }

  engine::GameObject& widget(const std::string& name, engine::Vec2 at, engine::Vec2 size,
                             engine::GameObject* parent) {
    auto& o = world.createObject(name, parent);
    auto& rt = o.addComponent<engine::RectTransform>();
    rt.setAnchoredPosition(at);
    rt.sizeDelta = size;
    return o;
  }

  // Makes a full-canvas group, stores it in the slot given and leaves it inactive, so that showing
  // it is up to the chosen scheme.
  engine::GameObject& group(engine::Live<engine::GameObject>& slot, const std::string& name) {
    auto& g = widget(name, {0, 0}, {1920, 1080}, &controls->gameObject());
    g.setActive(false);
    slot = engine::Live<engine::GameObject>(&g);
    return g;
  }

  void buildWheel(engine::GameObject& g) {
    auto& o = widget("SteeringWheel", kWheelAt, {300, 300}, &g);
    o.addComponent<engine::Image>();
    wheel = &o.addComponent<kits::SteeringWheelControl>();
    auto& marker = widget("RimMarker", {0, 114}, {56, 56}, &o);
    // The marker lies over the wheel; if it were a raycast target, it would take the touches meant
    // for the wheel's own image.
    marker.addComponent<engine::Image>().raycastTarget = false;
    wheel->marker =
        engine::Live<engine::RectTransform>(marker.getComponent<engine::RectTransform>());
    wheel->wheelImage = &widget("WheelPicture", {0, 0}, {300, 300}, &o);
    controls->wheel = engine::Live<kits::SteeringWheelControl>(wheel);
  }

  void buildTilt(engine::GameObject& g) {
    auto& o = widget("TiltGauge", {-540, -420}, {420, 44}, &g);
    tilt = &o.addComponent<kits::TiltSteerControl>();
    controls->tilt = engine::Live<kits::TiltSteerControl>(tilt);
  }

  void addButton(engine::GameObject& g, const std::string& name, engine::Vec2 at,
                 const std::string& action) {
    auto& o = widget(name, at, {150, 180}, &g);
    o.addComponent<engine::Image>().color = {0.4f, 0.4f, 0.4f, 1};
    auto& b = o.addComponent<kits::DriveButton>();
    b.action = action;
    controls->buttons.emplace_back(&b);
  }

  // Tests think in canvas units, while Input takes screen points, so each touch passes through
  // here.
  engine::Vec2 screenPoint(engine::Vec2 canvasPoint) const {
    return canvas->canvasToScreen(canvasPoint, input->screenSize());
  }

  template <class F>
  void frame(F&& feed) {
    // The order matters: beginFrame() opens the input frame, the touches or keys are fed into it,
    // and only then does the step let the controls see them.
    input->beginFrame();
    feed();
    world.step(1.0 / 60);
  }
  void frame() {
    frame([] {});
  }

  kits::VehicleSettings& settings() { return kits::vehicleSettings(world); }
  const kits::MobileControls& held() { return settings().mobileControls; }
  // The setting alone changes nothing on screen; the frame after it lets the controls switch
  // groups.
  void useScheme(kits::ControlScheme s) {
    settings().controlScheme = s;
    frame();
  }

  // The log comes before the world because the world is constructed from it.
  engine::Log log;
  engine::World world{log};
  // Plain pointers to objects the world holds; they must not be used once the world is gone.
  engine::Input* input = nullptr;
  engine::GameObject* canvasObject = nullptr;
  engine::Canvas* canvas = nullptr;
  kits::OnScreenControls* controls = nullptr;
  kits::SteeringWheelControl* wheel = nullptr;
  kits::TiltSteerControl* tilt = nullptr;
};

}  // namespace vehicle_test
