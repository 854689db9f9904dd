/*
 * Turns changes of active state into Awake, OnEnable, OnDisable and OnDestroy calls, made through
 * the world's guard. refresh compares the state each object should have with lifecycleActive_ and
 * acts only on a difference, while teardown ends a subtree for good. The flags for Awake, OnEnable
 * and OnDisable are set before the call, so a callback that leads back here does not trigger the
 * same one again.
 */
#include "engine/core/lifecycle.h"

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace engine {

namespace {
bool shouldBeActive(const GameObject& o) {
  return o.scene() && o.scene()->installed() && !o.destroyRequested() && o.activeInHierarchy();
}
}  // namespace

void Lifecycle::refresh(GameObject& root) {
  // Collected first, because callbacks may change the tree, and held as Live so that objects
  // destroyed on the way are skipped.
  std::vector<Live<GameObject>> list;
  root.visit([&](GameObject& o) { list.emplace_back(&o); });
  for (auto& l : list) {
    GameObject* o = l.get();
    if (!o) continue;
    bool now = shouldBeActive(*o);
    if (now == o->lifecycleActive_) continue;
    o->lifecycleActive_ = now;
    if (now)
      activate(*o);
    else
      deactivate(*o);
  }
}

void Lifecycle::activate(GameObject& o) {
  // Indexed, since an Awake that adds a component can reallocate the vector.
  for (std::size_t i = 0; i < o.components_.size(); ++i) {
    if (!o.lifecycleActive_) break;
    wake(*o.components_[i]);
  }
}

void Lifecycle::wake(Component& c) {
  if (c.destroyRequested_) return;
  World& w = c.world();
  if (!c.awoken_) {
    c.awoken_ = true;
    w.guard(&c, "Awake", [&] { c.Awake(); });
  }
  // Awake ran even if the component is disabled, and may itself have changed any of these, so they
  // are read only now.
  if (c.object_->lifecycleActive_ && c.enabled_ && !c.lifecycleEnabled_ && !c.destroyRequested_) {
    c.lifecycleEnabled_ = true;
    w.guard(&c, "OnEnable", [&] { c.OnEnable(); });
    w.queueStart(c);
  }
}

void Lifecycle::deactivate(GameObject& o) {
  World& w = o.world();
  for (std::size_t i = 0; i < o.components_.size(); ++i) {
    Component& c = *o.components_[i];
    w.tasks().stopAll(c);
    if (c.lifecycleEnabled_) {
      c.lifecycleEnabled_ = false;
      w.guard(&c, "OnDisable", [&] { c.OnDisable(); });
    }
  }
}

void Lifecycle::teardown(Component& c) {
  World& w = c.world();
  w.tasks().stopAll(c);
  w.timedCalls().cancelAll(c);
  if (c.lifecycleEnabled_) {
    c.lifecycleEnabled_ = false;
    w.guard(&c, "OnDisable", [&] { c.OnDisable(); });
  }
  // A component that never awoke gets no OnDestroy.
  if (c.awoken_ && !c.destroyRequested_) w.guard(&c, "OnDestroy", [&] { c.OnDestroy(); });
  c.destroyRequested_ = true;
  c.markDead();
}

void Lifecycle::teardown(GameObject& root) {
  std::vector<GameObject*> list;
  root.visit([&](GameObject& o) { list.push_back(&o); });
  // Marking the whole subtree first makes shouldBeActive false for it, so a refresh from a
  // callback cannot wake any of it again. Active objects then all get OnDisable before the first
  // OnDestroy.
  for (GameObject* o : list)
    o->destroyRequested_ = true;
  for (GameObject* o : list) {
    if (o->lifecycleActive_) {
      o->lifecycleActive_ = false;
      deactivate(*o);
    }
  }
  for (GameObject* o : list) {
    for (std::size_t i = 0; i < o->components_.size(); ++i)
      teardown(*o->components_[i]);
    o->markDead();
  }
}

}  // namespace engine
