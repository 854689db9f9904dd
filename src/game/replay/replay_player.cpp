/*
 * Feeds recorded frames into the world one at a time: the caller queues a frame, frameBegins takes
 * it, applies its hold and events and drives the truck, and after the game's own step frameEnds
 * lifts the hold, counts the frame and compares the truck's position. begin and end bracket the
 * run and switch widget and live input over and back. The first stray fills divergence_, which end
 * leaves in place for the caller to read.
 */
#include "game/replay/replay_player.h"

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_system.h"
#include "game/replay/replay_paths.h"
#include "kits/vehicle/truck_controller.h"
#include "kits/vehicle/vehicle_settings.h"

namespace game {
namespace {

kits::TruckController* playerTruck(engine::World& world) {
  return kits::vehicleSettings(world).currentPlayer();
}

}  // namespace

void ReplayPlayer::begin(engine::World& world, const ReplayStart& start, LiveInput live) {
  world.rebaseTime(start.gameTime);
  world.setFixedStepPhase(start.fixedStepPhase);
  world.setTimeScale(start.timeScale);
  if (auto* ui = world.service<engine::UiSystem>()) ui->setInputEnabled(false);
  if (auto* in = world.service<engine::Input>()) in->holdLiveInput(std::move(live));
  playing_ = true;
  next_.reset();
  now_.reset();
  controls_.reset();
  played_ = 0;
  startTime_ = start.gameTime;
  divergence_.clear();
}

void ReplayPlayer::end(engine::World& world) {
  // A second call does nothing, so input is given back once for each begin.
  if (!playing_) return;
  playing_ = false;
  // The run can end between frameBegins and frameEnds, with the pause still held.
  if (holding_) world.releasePause();
  holding_ = false;
  if (auto* ui = world.service<engine::UiSystem>()) ui->setInputEnabled(true);
  if (auto* in = world.service<engine::Input>()) in->releaseLiveInput();
  if (auto* truck = playerTruck(world)) truck->clearInputOverride();
  next_.reset();
  now_.reset();
}

void ReplayPlayer::frameBegins(engine::World& world) {
  now_ = std::move(next_);
  // Moving from an optional leaves it engaged; without the reset a frame could play again when
  // nothing new was queued.
  next_.reset();
  if (!playing_ || !now_) return;
  if (now_->held && !holding_) {
    world.holdPause();
    holding_ = true;
  }
  for (const ReplayEvent& e : now_->events)
    apply(world, e);
  // A frame without controls keeps the ones before it.
  if (now_->controls) controls_ = now_->controls;
  // Every frame, so that a truck put back or swapped is driven the same.
  if (auto* truck = playerTruck(world); truck && controls_)
    truck->setInput(controls_->throttle, controls_->steer, controls_->brake, controls_->handbrake);
}

void ReplayPlayer::frameEnds(engine::World& world) {
  if (holding_) {
    world.releasePause();
    holding_ = false;
  }
  if (!playing_ || !now_) return;
  ++played_;
  // Only the first stray is kept, and only frames that carry a position are compared.
  if (now_->truckAt && divergence_.empty()) check(world, *now_->truckAt);
  now_.reset();
}

void ReplayPlayer::apply(engine::World& world, const ReplayEvent& e) {
  using K = ReplayEvent::Kind;
  if (e.kind == K::Input) {
    if (auto* in = world.service<engine::Input>()) in->apply(e.input);
    return;
  }
  if (e.kind == K::Teleport) {
    auto* truck = playerTruck(world);
    if (!truck) return;
    truck->transform().setPosition(e.position);
    if (auto* body = truck->gameObject().getComponent<engine::Rigidbody>()) {
      // Speed from before the move would carry the truck away from the recorded spot.
      body->setVelocity({});
      body->setAngularVelocity({});
    }
    return;
  }
  engine::GameObject* o = objectAtPath(world, e.path);
  if (e.kind == K::Click) {
    if (auto* b = o ? o->getComponent<engine::Button>() : nullptr)
      b->click();
    else
      world.log().infof("replay: there is no button {} to press", e.path);
  } else if (auto* s = o ? o->getComponent<engine::Slider>() : nullptr) {
    s->setValue(e.value);
  }
}

void ReplayPlayer::check(engine::World& world, engine::Vec3 expected) {
  auto* truck = playerTruck(world);
  if (!truck) return;
  float off = (truck->transform().position() - expected).length();
  // Exactly the tolerance still passes: 0.04 m off is accepted, 0.06 m is reported.
  if (off <= kTolerance) return;
  divergence_ = fmt::format(
      "this replay no longer plays the same: {:.1f} s into the run the truck is {:.2f} m from "
      "where it was driven (the game has changed since it was recorded)",
      world.time() - startTime_, off);
  world.log().error("replay: " + divergence_);
}

}  // namespace game
