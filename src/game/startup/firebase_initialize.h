// Starts the app-services backend: asks it to check, and repair where it can, the services the
// game needs on the device; repeats the check every 10 s of unscaled time (so also while a level
// is paused) until one answers "available", and raises `OnFirebaseInitialize` on each such
// answer. It survives scene changes. The backend answers on its own worker thread; the answer is
// handed over on the main thread, since the event's subscribers touch the game, and the status
// is kept in an atomic so that it may be read from either thread.
#pragma once

#include <atomic>
#include <functional>

#include "engine/core/component.h"
#include "engine/data/type_builder.h"
#include "kits/common/listener_list.h"

namespace engine {
class World;
}

namespace game {

class FirebaseInitialize : public engine::Component {
  RIGWAY_COMPONENT(FirebaseInitialize)
 public:
  static void describe(engine::TypeBuilder<FirebaseInitialize>& t);

  using InitializeAction = std::function<void()>;
  static constexpr double kCheckEvery = 10;  // seconds of unscaled time
  static constexpr int kUnknownStatus = 7;

  static engine::Live<FirebaseInitialize> sInstance;
  // Raised, with no arguments, by each check that answers that the services are available.
  static kits::ListenerList<> OnFirebaseInitialize;

  // 0 available, 1 disabled, 2 invalid, 3 missing, 4 permission refused, 5 update required,
  // 6 updating, 7 other failure.
  std::atomic<int> dependencyStatus{kUnknownStatus};
  // The moment of unscaled time after which the next check may start.
  float lastCheckTime = 0;

  // The live instance; with none published, the first one among the live objects, published.
  static FirebaseInitialize* inistance(engine::World& world);
  bool isInitialized() const { return dependencyStatus.load() == 0; }

  void Awake() override;
  void Start() override;
  void Update() override;
  void Inisialize();

 private:
  void answered(int status);
};

}  // namespace game
