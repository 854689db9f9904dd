// A World with both sandbox ad networks on a 1920 x 1080 screen (the ad layer's 960 x 540 units
// are two pixels each), the widgets' input and a device whose network is switched by hand.
#pragma once

#include <memory>

#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widget_tree.h"
#include "kits/ads/ad_stage.h"
#include "kits/ads/sandbox_ad_network.h"
#include "kits/ads/sandbox_fallback_network.h"
#include "kits/support/kit_world.h"

namespace kits_test {

class AdsFixture : public KitWorld {
 protected:
  AdsFixture() {
    input = &world.addService(std::make_unique<engine::Input>());
    input->setScreenSize({1920, 1080});
    world.addService(std::make_unique<engine::UiSystem>());
    stage = &world.addService(std::make_unique<kits::AdStage>(world));
    kits::AdsSettings settings;
    settings.latency = 0.5;
    auto primary = std::make_unique<kits::SandboxAdNetwork>(world, *stage, settings);
    network = primary.get();
    world.addService<kits::PrimaryAdNetwork>(std::move(primary));
    auto fallbackOwned =
        std::make_unique<kits::SandboxFallbackNetwork>(world, *stage, network->settings());
    fallback = fallbackOwned.get();
    world.addService<kits::FallbackAdNetwork>(std::move(fallbackOwned));
    world.newEmptyScene();
  }

  // Where the widget object is on screen now, or an empty rectangle when it is not drawn.
  engine::UiRect screenRectOf(const engine::GameObject* object) {
    for (const auto& e : engine::collectWidgets(world))
      if (e.object == object) return e.canvas->canvasToScreen(e.rect, input->screenSize());
    return {};
  }
  bool drawn(const engine::GameObject* object) {
    for (const auto& e : engine::collectWidgets(world))
      if (e.object == object) return true;
    return false;
  }
  void tapScreen(engine::Vec2 pixel) {
    input->beginFrame();
    input->touchDown(0, pixel);
    world.step(kFrame);
    input->beginFrame();
    input->touchUp(0, pixel);
    world.step(kFrame);
  }
  engine::Vec2 centreOf(const engine::GameObject* object) {
    engine::UiRect r = screenRectOf(object);
    return {(r.min.x + r.max.x) / 2, (r.min.y + r.max.y) / 2};
  }

  engine::Input* input = nullptr;
  kits::AdStage* stage = nullptr;
  kits::SandboxAdNetwork* network = nullptr;
  kits::SandboxFallbackNetwork* fallback = nullptr;
};

}  // namespace kits_test
