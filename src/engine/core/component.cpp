/*
 * The parts of Component that need the complete GameObject and World types. Timed calls and tasks
 * are kept by the World, with the component passed along as their owner, so these methods work
 * only once it sits on an object.
 */
#include "engine/core/component.h"

#include "engine/core/game_object.h"
#include "engine/core/lifecycle.h"
#include "engine/core/world.h"

namespace engine {

Component::~Component() = default;

Transform& Component::transform() const {
  return object_->transform();
}
World& Component::world() const {
  return object_->world();
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && object_ && object_->activeInHierarchy() && !destroyRequested_;
}

void Component::setEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  // While the object's lifecycle is not active only the flag changes, and no callback runs.
  if (!object_ || !object_->lifecycleActive_) return;
  if (on) {
    Lifecycle::wake(*this);
  } else if (lifecycleEnabled_) {
    // Cleared before the callback, so code run by OnDisable already finds it off.
    lifecycleEnabled_ = false;
    world().guard(this, "OnDisable", [&] { OnDisable(); });
  }
}

void Component::Invoke(const std::string& op, double seconds) {
  World& w = world();
  // A negative delay counts as 0.
  w.timedCalls().schedule(*this, op, w.time() + (seconds < 0 ? 0 : seconds));
}

void Component::cancelInvoke(const std::string& op) {
  world().timedCalls().cancel(*this, op);
}
void Component::cancelAllInvokes() {
  world().timedCalls().cancelAll(*this);
}
bool Component::isInvoking(const std::string& op) const {
  return world().timedCalls().pending(*this, op);
}

void Component::startTask(Task task) {
  World& w = world();
  w.tasks().start(w, *this, std::move(task));
}

void Component::stopAllTasks() {
  world().tasks().stopAll(*this);
}

}  // namespace engine
