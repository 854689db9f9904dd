// The fallback ad network as the game's ad code sees it: initialised with the game's identifier
// on that network, then placements (named slots of the game) are loaded and shown. Every answer
// goes to the listener functions given with the call, on the main thread. Found as the World's
// service `kits::FallbackAdNetwork`.
#pragma once

#include <functional>
#include <string>

#include "engine/core/system.h"

namespace kits {

enum class FallbackError {
  Internal,
  InvalidArgument,
  NotInitialised,
  NoNetwork,
  NoFill,
  NotReady,
  AlreadyShowing,
};
// "invalid argument", "no fill", ...
const char* fallbackErrorName(FallbackError error);

// How a shown placement ended: 0 skipped, 1 completed, 2 unknown.
enum class ShowCompletionState { Skipped = 0, Completed = 1, Unknown = 2 };

struct FallbackInitListener {
  std::function<void()> complete;
  std::function<void(FallbackError, const std::string& message)> failed;
};

struct FallbackLoadListener {
  std::function<void(const std::string& placement)> loaded;
  std::function<void(const std::string& placement, FallbackError, const std::string& message)>
      failed;
};

struct FallbackShowListener {
  std::function<void(const std::string& placement, FallbackError, const std::string& message)>
      failed;
  std::function<void(const std::string& placement)> started;
  std::function<void(const std::string& placement)> clicked;
  std::function<void(const std::string& placement, ShowCompletionState)> complete;
};

class FallbackAdNetwork : public engine::System {
 public:
  virtual void initialize(const std::string& gameId, bool testMode,
                          FallbackInitListener listener) = 0;
  virtual bool isInitialized() const = 0;
  virtual void load(const std::string& placement, FallbackLoadListener listener) = 0;
  virtual void show(const std::string& placement, FallbackShowListener listener) = 0;
};

}  // namespace kits
