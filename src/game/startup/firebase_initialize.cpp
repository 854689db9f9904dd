/*
 * Runs the backend's dependency check and publishes the outcome. Start sends the first request,
 * answered stores the status and raises the event on success, and Update sends further requests
 * while the stored status is not 0. That status is what joins the steps: it ends the repeats, and
 * other components read it through isInitialized to decide whether they still have to wait for the
 * event.
 */
#include "game/startup/firebase_initialize.h"

#include "engine/core/world.h"
#include "kits/backend/app_backend.h"

namespace game {

RIGWAY_REGISTER_COMPONENT(FirebaseInitialize)

engine::Live<FirebaseInitialize> FirebaseInitialize::sInstance;
kits::ListenerList<> FirebaseInitialize::OnFirebaseInitialize;

void FirebaseInitialize::describe(engine::TypeBuilder<FirebaseInitialize>& t) {
  t.classField("sInstance", &FirebaseInitialize::sInstance);
  t.classField("inistance", &FirebaseInitialize::sInstance);
  t.classField("Instance", &FirebaseInitialize::sInstance);
  t.field("dependencyStatus", &FirebaseInitialize::dependencyStatus);
  t.field("lastCheckTime", &FirebaseInitialize::lastCheckTime);
  t.op("Inisialize", &FirebaseInitialize::Inisialize);
}

FirebaseInitialize* FirebaseInitialize::inistance(engine::World& world) {
  if (!sInstance) sInstance = world.findFirst<FirebaseInitialize>();
  return sInstance.get();
}

void FirebaseInitialize::Awake() {
  sInstance = this;
  // Puts the first repeat a full interval after waking: awake at 2.5 s, Update sends nothing until
  // the clock has passed 12.5 s.
  lastCheckTime = static_cast<float>(world().clock().unscaledTime + kCheckEvery);
  world().dontDestroyOnLoad(gameObject());
}

void FirebaseInitialize::Start() {
  sInstance = this;
  Inisialize();
}

void FirebaseInitialize::Update() {
  double now = world().clock().unscaledTime;
  // The status starts as kUnknownStatus, so a check that has not answered yet counts as not
  // available and is repeated too.
  if (dependencyStatus.load() == 0 || now <= lastCheckTime) return;
  // A new check every 10 s, whether or not the last one has answered.
  lastCheckTime = static_cast<float>(now + kCheckEvery);
  Inisialize();
}

void FirebaseInitialize::Inisialize() {
  auto* backend = world().service<kits::AppBackend>();
  if (!backend) {
    world().log().error("FirebaseInitialize: this run has no app-services backend");
    // The status stays as it was, so without a backend Update comes back here, and this error is
    // logged again, at each interval.
    return;
  }
  engine::Live<FirebaseInitialize> self(this);
  backend->checkAndFixDependencies([self](int status) {
    if (self) self->answered(status);
  });
}

void FirebaseInitialize::answered(int status) {
  // Stored before the event is raised, so that a subscriber calling isInitialized gets true.
  dependencyStatus.store(status);
  if (status != 0) {
    world().log().errorf("The app services are not available: {} (status {})",
                         kits::dependencyStatusName(status), status);
    return;
  }
  world().log().info("The app services are available");
  OnFirebaseInitialize.each([this](const std::function<void()>& subscriber) {
    world().guard(this, "OnFirebaseInitialize", subscriber);
  });
}

}  // namespace game
