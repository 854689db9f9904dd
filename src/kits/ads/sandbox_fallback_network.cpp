/*
 * Keeps a set of ready placements between two kinds of call. Initialisation and loads are queued
 * by post and answered from onLateUpdate, while show checks and answers within the call itself. A
 * successful load puts the placement in the set and a successful show takes it out. The video's
 * later events reach the listener through callbacks given to the stage.
 */
#include "kits/ads/sandbox_fallback_network.h"

#include "engine/core/world.h"
#include "engine/device/device.h"

namespace kits {

const char* fallbackErrorName(FallbackError error) {
  switch (error) {
    case FallbackError::Internal:
      return "internal error";
    case FallbackError::InvalidArgument:
      return "invalid argument";
    case FallbackError::NotInitialised:
      return "not initialised";
    case FallbackError::NoNetwork:
      return "no network";
    case FallbackError::NoFill:
      return "no fill";
    case FallbackError::NotReady:
      return "not ready";
    case FallbackError::AlreadyShowing:
      return "already showing";
  }
  // Reached only by a value outside the enumeration.
  return "internal error";
}

SandboxFallbackNetwork::SandboxFallbackNetwork(engine::World& world, AdStage& stage,
                                               const AdsSettings& settings)
    : world_(world), stage_(stage), settings_(settings) {}

// The latency is read from the shared settings at each call, so a change affects later requests
// and not those already queued.
void SandboxFallbackNetwork::post(std::function<void()> answer) {
  answers_.post(world_.clock().unscaledTime + settings_.latency,
                [this, answer = std::move(answer)] {
                  world_.guard(nullptr, "the fallback ad network's answer", answer);
                });
}

void SandboxFallbackNetwork::initialize(const std::string& gameId, bool testMode,
                                        FallbackInitListener listener) {
  // Both checks run when the answer is due, so the network may come or go during the wait. A
  // failure leaves the stored identifier and flags untouched, so an earlier success still stands.
  post([this, gameId, testMode, listener = std::move(listener)] {
    auto* device = world_.service<engine::Device>();
    if (gameId.empty()) {
      if (listener.failed)
        listener.failed(FallbackError::InvalidArgument, "The game identifier is empty.");
      return;
    }
    if (device && !device->networkReachable()) {
      if (listener.failed) listener.failed(FallbackError::NoNetwork, "No network connection.");
      return;
    }
    gameId_ = gameId;
    testMode_ = testMode;
    initialized_ = true;
    if (listener.complete) listener.complete();
  });
}

void SandboxFallbackNetwork::load(const std::string& placement, FallbackLoadListener listener) {
  post([this, placement, listener = std::move(listener)] {
    auto* device = world_.service<engine::Device>();
    auto fail = [&](FallbackError error, const std::string& message) {
      if (listener.failed) listener.failed(placement, error, message);
    };
    // Tested when the answer runs: a load asked for before initialisation has finished can still
    // succeed if it is done by then. The checks above the fill counter return first, so their
    // failures take no turn in the fill sequence.
    if (!initialized_)
      return fail(FallbackError::NotInitialised, "The network is not initialised.");
    if (placement.empty()) return fail(FallbackError::InvalidArgument, "The placement is empty.");
    if (device && !device->networkReachable())
      return fail(FallbackError::NoNetwork, "No network connection.");
    if (!fill_.next(settings_.fallbackFill))
      return fail(FallbackError::NoFill, "No fill for placement " + placement + ".");
    // A set holds a placement once, so loading it twice still allows one show.
    ready_.insert(placement);
    if (listener.loaded) listener.loaded(placement);
  });
}

void SandboxFallbackNetwork::failShow(const FallbackShowListener& listener,
                                      const std::string& placement, FallbackError error,
                                      const std::string& message) {
  if (listener.failed) listener.failed(placement, error, message);
}

// Failures and the started event arrive before this returns, without the latency of the other
// calls.
void SandboxFallbackNetwork::show(const std::string& placement, FallbackShowListener listener) {
  if (!initialized_)
    return failShow(listener, placement, FallbackError::NotInitialised,
                    "The network is not initialised.");
  if (!ready(placement))
    return failShow(listener, placement, FallbackError::NotReady,
                    "Placement " + placement + " is not ready.");
  AdStage::Presentation p;
  p.kind = FullScreenKind::Rewarded;
  p.title = "Sandbox fallback video";
  p.detail = "A test video of placement " + placement + ". Nothing is advertised here.";
  p.videoSeconds = settings_.videoSeconds;
  // Shared because both callbacks run after this function has returned and need the same flag. If
  // the video reaches its end, the flag turns true and closing reports Completed; closed earlier,
  // it is still false and closing reports Skipped.
  auto atEnd = std::make_shared<bool>(false);
  p.callbacks.reachedEnd = [atEnd] { *atEnd = true; };
  p.callbacks.clicked = [listener, placement] {
    if (listener.clicked) listener.clicked(placement);
  };
  p.callbacks.closed = [listener, placement, atEnd] {
    if (listener.complete)
      listener.complete(placement,
                        *atEnd ? ShowCompletionState::Completed : ShowCompletionState::Skipped);
  };
  if (!stage_.present(std::move(p)))
    return failShow(listener, placement, FallbackError::AlreadyShowing,
                    "Another full-screen ad is already showing.");
  // Removed only once the stage has accepted the video, so a show refused because another ad is up
  // leaves the placement ready for another try.
  ready_.erase(placement);
  if (listener.started) listener.started(placement);
}

void SandboxFallbackNetwork::onLateUpdate(engine::World& world) {
  answers_.runDue(world.clock().unscaledTime);
}

void SandboxFallbackNetwork::restart() {
  // Queued answers go first of all, so no load from before the restart can mark a placement ready
  // afterwards.
  answers_.clear();
  fill_.reset();
  ready_.clear();
  gameId_.clear();
  testMode_ = false;
  initialized_ = false;
}

}  // namespace kits
