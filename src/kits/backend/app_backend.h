// The app-services backend as the game sees it: an asynchronous check-and-fix of the services it
// needs on the device, answered with a status code, and push messages with the device's
// registration token. Every answer and event reaches the game on the main thread, during the
// frame. Found as the World's service `kits::AppBackend`.
#pragma once

#include <functional>
#include <string>

#include "engine/core/system.h"
#include "kits/backend/push_message.h"
#include "kits/common/listener_list.h"

namespace kits {

// The answers of a dependency check.
enum DependencyStatus {
  kDependencyAvailable = 0,
  kDependencyDisabled = 1,
  kDependencyInvalid = 2,
  kDependencyMissing = 3,
  kDependencyPermissionRefused = 4,
  kDependencyUpdateRequired = 5,
  kDependencyUpdating = 6,
  kDependencyOtherFailure = 7,
};

// "available", "missing", ...; a code outside 0..7 reads as "unknown status N".
std::string dependencyStatusName(int status);

class AppBackend : public engine::System {
 public:
  using DependencyAnswer = std::function<void(int status)>;
  using MessageListener = std::function<void(const PushMessage&)>;
  using TokenListener = std::function<void(const std::string& token)>;

  // Starts a check; `answer` runs later, on the main thread, with the status.
  virtual void checkAndFixDependencies(DependencyAnswer answer) = 0;

  virtual ListenerId addMessageListener(MessageListener listener) = 0;
  virtual void removeMessageListener(ListenerId id) = 0;
  virtual ListenerId addTokenListener(TokenListener listener) = 0;
  virtual void removeTokenListener(ListenerId id) = 0;
};

}  // namespace kits
