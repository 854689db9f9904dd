/*
 * Answers dependency checks and issues registration tokens through a worker thread, and passes the
 * results and held push messages to the game on the main thread. A request is posted with a
 * release time; each late update pumps the worker, which runs the finished answers here, and then
 * drains the held messages. The settings, the two answer counters and the last thread id are
 * shared with the worker and stay behind the mutex, while the listeners, messages and token belong
 * to the main thread.
 */
#include "kits/backend/stand_in_backend.h"

#include <fmt/format.h>

#include "engine/core/world.h"

namespace kits {

std::string dependencyStatusName(int status) {
  switch (status) {
    case kDependencyAvailable:
      return "available";
    case kDependencyDisabled:
      return "disabled";
    case kDependencyInvalid:
      return "invalid";
    case kDependencyMissing:
      return "missing";
    case kDependencyPermissionRefused:
      return "permission refused";
    case kDependencyUpdateRequired:
      return "update required";
    case kDependencyUpdating:
      return "updating";
    case kDependencyOtherFailure:
      return "other failure";
    default:
      return "unknown status " + std::to_string(status);
  }
}

StandInBackend::StandInBackend(engine::World& world, BackendSettings settings)
    : world_(world), clock_(world.clock()), settings_(std::move(settings)) {}

void StandInBackend::checkAndFixDependencies(DependencyAnswer answer) {
  ++checksStarted_;
  // The delay is fixed when the check is asked: at 10.0 with a delay of 0.25, the first pump at
  // 10.25 or later releases it. The status is read only when the work runs, so settings changed in
  // between still decide it.
  double releaseAt = clock_.unscaledTime + settings().delay;
  worker_.post(releaseAt, [this, answer = std::move(answer)]() -> std::function<void()> {
    int status;
    {
      // Each check takes the next status of the settings, in the order the checks were asked.
      std::lock_guard lock(mutex_);
      // New settings do not put the count back, only a restart does: a list set after two answers
      // is read from index 2.
      status = settings_.statusOfCheck(checksAnswered_++);
      lastAnswerThread_ = std::this_thread::get_id();
    }
    // The pump runs this on the main thread, where the game's callback belongs; the status is
    // copied because the worker's local is gone by then.
    return [this, answer, status] {
      world_.guard(nullptr, "the backend's dependency answer", [&] { answer(status); });
    };
  });
}

ListenerId StandInBackend::addMessageListener(MessageListener listener) {
  ListenerId id = messageListeners_.add(std::move(listener));
  connectIfFirst();
  return id;
}

void StandInBackend::removeMessageListener(ListenerId id) {
  messageListeners_.remove(id);
}

ListenerId StandInBackend::addTokenListener(TokenListener listener) {
  ListenerId id = tokenListeners_.add(std::move(listener));
  connectIfFirst();
  return id;
}

void StandInBackend::removeTokenListener(ListenerId id) {
  tokenListeners_.remove(id);
}

// The first listener registers the device with the push service; the token comes back from the
// worker thread like a check's answer.
void StandInBackend::connectIfFirst() {
  if (connected_) return;
  // Set before the token arrives, so a second listener added during the delay does not ask for
  // another one.
  connected_ = true;
  double releaseAt = clock_.unscaledTime + settings().delay;
  worker_.post(releaseAt, [this]() -> std::function<void()> {
    std::string token;
    {
      std::lock_guard lock(mutex_);
      // A restart leaves this count alone, so once token 1 has been issued the next connection
      // gets sandbox-registration-2.
      token = fmt::format("sandbox-registration-{}", ++tokensIssued_);
    }
    return [this, token] {
      token_ = token;
      tokenListeners_.each([&](const TokenListener& listener) {
        world_.guard(nullptr, "the backend's token listener", [&] { listener(token_); });
      });
    };
  });
}

void StandInBackend::deliver(PushMessage message) {
  heldMessages_.push_back(std::move(message));
}

void StandInBackend::onLateUpdate(engine::World& world) {
  // Answers run first, so a message listener added by one of them gets the held messages in this
  // same step.
  worker_.pump(world.clock().unscaledTime);
  handOverMessages();
}

void StandInBackend::handOverMessages() {
  // Listeners are checked again for each message: if the only one removes itself on the first of
  // three, the other two stay held.
  while (!heldMessages_.empty() && !messageListeners_.empty()) {
    PushMessage message = std::move(heldMessages_.front());
    heldMessages_.pop_front();
    messageListeners_.each([&](const MessageListener& listener) {
      world_.guard(nullptr, "the backend's message listener", [&] { listener(message); });
    });
  }
}

BackendSettings StandInBackend::settings() const {
  std::lock_guard lock(mutex_);
  return settings_;
}

void StandInBackend::setSettings(BackendSettings settings) {
  std::lock_guard lock(mutex_);
  settings_ = std::move(settings);
}

SettingOutcome StandInBackend::applySetting(const std::string& key, const std::string& value,
                                            std::string& error) {
  std::lock_guard lock(mutex_);
  return applyBackendSetting(settings_, key, value, error);
}

void StandInBackend::restart() {
  // This must come before the lock is taken: it waits for a running job, and that job needs the
  // same mutex to finish.
  worker_.cancelAll();
  {
    std::lock_guard lock(mutex_);
    checksAnswered_ = 0;
  }
  checksStarted_ = 0;
  messageListeners_.clear();
  tokenListeners_.clear();
  heldMessages_.clear();
  connected_ = false;
  token_.clear();
}

std::thread::id StandInBackend::lastAnswerThread() const {
  std::lock_guard lock(mutex_);
  return lastAnswerThread_;
}

}  // namespace kits
