/*
 * Drives the frame and carries out the changes that callbacks ask for while it runs. Callbacks may
 * be walking the very objects they want gone, so destroys and scene loads are queued and done in
 * endOfFrame, after rendering. Components that update sit in a flat list whose entries are set to
 * null on removal and squeezed out at the end of the frame, which keeps indexes steady during the
 * update walk. Tag lookups read kept lists that are put in order against the hierarchy version, so
 * changes to the hierarchy must raise it.
 */
#include "engine/core/world.h"

#include <algorithm>
#include <atomic>

#include "engine/core/lifecycle.h"

namespace engine {

std::size_t nextServiceSlot() {
  // The count is shared by the whole process, so a service type has the same slot in every World;
  // each World grows its own table to fit.
  static std::atomic<std::size_t> next{0};
  return next++;
}

World::World(Log& log) : log_(log) {
  addLinkedTypes(types_);
  persistent_ = std::make_unique<Scene>(*this, Scene::kPersistentIndex, "persistent");
  // This scene never goes through installScene, so it is marked here.
  persistent_->installed_ = true;
}

World::~World() {
  // Scenes go first, while the services are still there for the teardown of their components.
  if (current_) unloadScene(*current_);
  current_.reset();
  unloadScene(*persistent_);
  persistent_.reset();
  tasks_.clear();
  // Services go in the reverse order of their arrival: later ones may lean on earlier ones.
  systems_.clear();
  // A service going may still ask for those that stay, never for those gone.
  for (auto it = serviceOrder_.rbegin(); it != serviceOrder_.rend(); ++it) {
    auto found = services_.find(*it);
    if (found == services_.end()) continue;
    // The slot is cleared and the map entry erased before the owner lets go, so a lookup made from
    // the service's own destructor finds null and not a half-destroyed object.
    serviceSlots_[found->second.slot] = nullptr;
    std::shared_ptr<void> owner = std::move(found->second.owner);
    services_.erase(found);
    owner.reset();
  }
  services_.clear();
}

GameObject& World::createObject(std::string name, GameObject* parent) {
  if (parent) return parent->createChild(std::move(name));
  Scene& scene = current_ ? *current_ : *persistent_;
  return scene.createRoot(std::move(name));
}

void World::destroy(GameObject& object) {
  // The queue holds weak references, so an object queued twice, or freed earlier along with its
  // parent, is skipped when its turn comes.
  destroyObjects_.emplace_back(&object);
}
void World::destroy(Component& component) {
  destroyComponents_.emplace_back(&component);
}

void World::dontDestroyOnLoad(GameObject& object) {
  // Scenes hand over root objects only, so a child is first cut loose from its parent. This
  // happens even if it already lives in the persistent scene.
  if (object.parent()) object.setParent(nullptr, true);
  Scene* from = object.scene();
  if (!from || from == persistent_.get()) return;
  auto owned = from->detach(object);
  if (owned) persistent_->adopt(std::move(owned));
  Lifecycle::refresh(object);
}

void World::forEachObject(const std::function<void(GameObject&)>& f) const {
  for (Scene* s : {current_.get(), persistent_.get()}) {
    if (!s) continue;
    for (GameObject* root : s->roots())
      root->visit(f);
  }
}

GameObject* World::find(std::string_view name) const {
  GameObject* found = nullptr;
  forEachObject([&](GameObject& o) {
    // The walk cannot be stopped early, so the test on found is what keeps the first match.
    if (!found && o.name() == name && o.activeInHierarchy()) found = &o;
  });
  return found;
}

GameObject* World::findIncludingInactive(std::string_view name) const {
  GameObject* found = nullptr;
  forEachObject([&](GameObject& o) {
    if (!found && o.name() == name) found = &o;
  });
  return found;
}

std::vector<GameObject*> World::findAllWithTag(std::string_view tag, bool includeInactive) const {
  std::vector<GameObject*> out;
  // Nearly everything is untagged; that one tag is not worth an index.
  if (tag == GameObject::kUntagged) {
    forEachObject([&](GameObject& o) {
      if (o.compareTag(tag) && (includeInactive || o.activeInHierarchy())) out.push_back(&o);
    });
    return out;
  }
  auto it = tagged_.find(tag);
  if (it == tagged_.end()) return out;
  for (GameObject* o : it->second.ordered(*this, hierarchyVersion_))
    if (includeInactive || o->activeInHierarchy()) out.push_back(o);
  return out;
}

GameObject* World::firstWithTag(std::string_view tag, const GameObject* except) const {
  if (tag == GameObject::kUntagged) {
    for (GameObject* o : findAllWithTag(tag))
      if (o != except) return o;
    return nullptr;
  }
  auto it = tagged_.find(tag);
  if (it == tagged_.end()) return nullptr;
  for (GameObject* o : it->second.ordered(*this, hierarchyVersion_))
    if (o != except && o->activeInHierarchy()) return o;
  return nullptr;
}

void World::tagged(GameObject& object, bool on) {
  // The list is chosen by the tag the object has now, so on a change of tag the object must be
  // taken off before the tag is altered and listed again after it. Untagged objects are not
  // indexed at all.
  if (object.tag() == GameObject::kUntagged) return;
  auto it = tagged_.find(object.tag());
  if (on) {
    if (it == tagged_.end()) it = tagged_.emplace(object.tag(), KeptList<GameObject>()).first;
    it->second.add(object);
  } else if (it != tagged_.end()) {
    it->second.remove(object);
    // An emptied list is removed so that tags no longer in use do not pile up in the map.
    if (it->second.empty()) tagged_.erase(it);
  }
}

void World::loadScene(int buildIndex) {
  if (source_ && (buildIndex < 0 || buildIndex >= source_->sceneCount())) {
    log_.errorf("there is no scene with build index {} (the catalogue has {})", buildIndex,
                source_->sceneCount());
    return;
  }
  // A later request in the same frame replaces an earlier one; only the last is loaded.
  pendingLoad_ = buildIndex;
}

bool World::loadSceneNow(int buildIndex) {
  if (!source_) {
    log_.errorf("cannot load scene {}: no scene catalogue", buildIndex);
    return false;
  }
  if (buildIndex < 0 || buildIndex >= source_->sceneCount()) {
    log_.errorf("there is no scene with build index {} (the catalogue has {})", buildIndex,
                source_->sceneCount());
    return false;
  }
  std::string error;
  // The new scene is built before the old one is touched, so a failed build leaves the current
  // scene running.
  auto scene = source_->build(*this, buildIndex, error);
  if (!scene) {
    log_.errorf("cannot load scene {}: {}", buildIndex, error);
    return false;
  }
  installScene(std::move(scene));
  // Where a player's log shows what the game was doing when something went wrong.
  log_.infof("scene {} loaded: {}", buildIndex, current_->name());
  return true;
}

// The order matters: the old scene is torn down, systems see the new scene before its components
// wake, and only once it is current and marked as installed are its roots refreshed. Systems hear
// of the change last, when the new objects are in place.
void World::installScene(std::unique_ptr<Scene> scene) {
  if (current_) unloadScene(*current_);
  for (System* s : systems_)
    s->onSceneBuilt(*this, *scene);
  current_ = std::move(scene);
  hierarchyChanged();
  current_->installed_ = true;
  for (GameObject* root : current_->roots())
    Lifecycle::refresh(*root);
  for (System* s : systems_)
    s->onSceneChanged(*this);
}

void World::discardScene(std::unique_ptr<Scene> scene) {
  // Nothing in it was ever woken; freeing its objects takes their components out of the
  // per-frame list.
  scene.reset();
}

Scene& World::newEmptyScene(int buildIndex, std::string name) {
  installScene(std::make_unique<Scene>(*this, buildIndex, std::move(name)));
  return *current_;
}

void World::restart() {
  pendingLoad_ = -1;
  destroyObjects_.clear();
  destroyComponents_.clear();
  if (current_) unloadScene(*current_);
  current_.reset();
  // The persistent scene itself is kept; only its objects go. Game time and the frame count are
  // not set back.
  unloadScene(*persistent_);
  clock_.timeScale = 1;
  pauseHolds_ = 0;
}

void World::unloadScene(Scene& scene) {
  // The list is read afresh each turn because destroyNow takes the root out of it, and teardown
  // may change it further. Roots go last to first.
  while (!scene.roots_.empty())
    destroyNow(*scene.roots_.back());
}

void World::registerComponent(Component& c) {
  c.creationIndex_ = nextCreationIndex_++;
  // Only the classes with an Update of their own are walked each frame.
  if (!c.typeInfo().updates) {
    c.updates_ = false;
    // This index is the largest possible value, so the range check in forgetComponent turns such a
    // component away.
    c.registryIndex_ = kNotUpdating;
    return;
  }
  c.registryIndex_ = components_.size();
  components_.push_back(&c);
}

void World::forgetComponent(const Component& c) {
  std::size_t i = c.registryIndex_;
  // The slot must still hold this very component: after a first call it is null, and after the
  // list is squeezed an old index could belong to another.
  if (i < components_.size() && components_[i] == &c) {
    components_[i] = nullptr;
    compactPending_ = true;
  }
}

void World::queueStart(Component& c) {
  if (c.started_ || c.startQueued_) return;
  c.startQueued_ = true;
  startQueue_.emplace_back(&c);
}

void World::runStarts() {
  if (startQueue_.empty()) return;
  // The queue is emptied before any Start runs, so components queued by a Start land in a fresh
  // list and wait for the next frame.
  std::vector<Live<Component>> due = std::move(startQueue_);
  startQueue_.clear();
  std::stable_sort(due.begin(), due.end(), [](const Live<Component>& a, const Live<Component>& b) {
    auto* x = a.get();
    auto* y = b.get();
    // Components already gone sort to the end, which keeps the order consistent for the sort.
    if (!x || !y) return x != nullptr;
    return x->creationIndex() < y->creationIndex();
  });
  for (auto& l : due) {
    Component* c = l.get();
    if (!c) continue;
    // Cleared before the enabled test, so a component that is disabled now can be queued again
    // later.
    c->startQueued_ = false;
    if (c->started_ || !c->lifecycleEnabled_) continue;
    // Set before the call, so a Start that throws is not tried again.
    c->started_ = true;
    guard(c, "Start", [c] { c->Start(); });
  }
}

void World::runUpdates() {
  // The count is taken once, so components added by an Update wait until the next frame. Indexing
  // is needed because such an addition may move the list's storage.
  for (std::size_t i = 0, n = components_.size(); i < n; ++i) {
    Component* c = components_[i];
    if (!c || !c->started_ || !c->lifecycleEnabled_) continue;
    guard(c, "Update", [c] { c->Update(); });
    // The base Update ran: nothing to call this one for again. (Re-read: an Update that
    // replaced the scene at once has freed it.)
    if (components_[i] == c && !c->updates_) forgetComponent(*c);
  }
}

void World::step(double unscaledDt) {
  if (unscaledDt < 0) unscaledDt = 0;
  ++clock_.frame;
  for (System* s : systems_)
    s->onInput(*this);

  clock_.unscaledDeltaTime = unscaledDt;
  // The frame time is capped before it is scaled: at a time scale of 2, game time can advance by
  // up to twice kMaxFrameTime. Unscaled time is neither capped nor stopped by a pause.
  clock_.deltaTime = paused() ? 0 : std::min(unscaledDt, Clock::kMaxFrameTime) * clock_.timeScale;
  clock_.time += clock_.deltaTime;
  clock_.unscaledTime += unscaledDt;

  runStarts();

  fixedAccumulator_ += clock_.deltaTime;
  int steps = 0;
  // With 0.05 s gathered, two steps of 0.02 run and 0.01 is carried into the next frame. The small
  // tolerance lets a sum that rounding left just below 0.02 still count as a full step.
  while (fixedAccumulator_ + 1e-9 >= kFixedStep && steps < kMaxFixedStepsPerFrame) {
    for (System* s : systems_)
      s->onFixedStep(*this, kFixedStep);
    fixedAccumulator_ -= kFixedStep;
    ++steps;
  }
  // What eight steps cannot catch up is dropped rather than carried into a spiral.
  if (fixedAccumulator_ >= kFixedStep) fixedAccumulator_ = 0;

  runUpdates();
  timedCalls_.runDue(*this, clock_.time);
  tasks_.resumeDue(*this);
  for (System* s : systems_)
    s->onLateUpdate(*this);
  if (!renderSkipped_)
    for (System* s : systems_)
      s->onRender(*this);
  endOfFrame();
}

void World::rebaseTime(double time) {
  // If the clock goes from 10 to 3, delta is -7, and a call due at 12 becomes due at 5, still 2
  // seconds away.
  double delta = time - clock_.time;
  clock_.time = time;
  timedCalls_.shiftDue(delta);
  tasks_.shiftDue(delta);
}

void World::endOfFrame() {
  // The list is moved out first, so an object destroy asked for during teardown goes into the
  // emptied queue and waits for the end of the next frame. A component destroy asked for in this
  // loop is still handled below, since that list is taken afterwards.
  auto objects = std::move(destroyObjects_);
  destroyObjects_.clear();
  for (auto& l : objects)
    if (GameObject* o = l.get()) destroyNow(*o);
  auto comps = std::move(destroyComponents_);
  destroyComponents_.clear();
  for (auto& l : comps)
    if (Component* c = l.get()) destroyComponentNow(*c);

  if (pendingLoad_ >= 0) {
    int index = pendingLoad_;
    // Cleared before loading, so a scene change asked for while the new scene wakes is kept for
    // the next frame.
    pendingLoad_ = -1;
    loadSceneNow(index);
  }

  // Done last, when the destroys and the scene change have left their gaps. In a list of A, null,
  // C, the last moves from index 2 to 1, so each stored index is written again.
  if (compactPending_) {
    std::erase(components_, nullptr);
    for (std::size_t i = 0; i < components_.size(); ++i)
      components_[i]->registryIndex_ = i;
    compactPending_ = false;
  }
}

void World::destroyNow(GameObject& object) {
  // Teardown comes first, while the object still hangs in its hierarchy and its components exist.
  Lifecycle::teardown(object);
  // Freeing the object takes its components, and those below it, out of the per-frame list.
  object.detachFromOwner().reset();
}

void World::destroyComponentNow(Component& component) {
  Lifecycle::teardown(component);
  // The component must leave the per-frame list before the erase below frees it, or that list
  // would keep a dangling pointer.
  forgetComponent(component);
  hierarchyChanged();
  auto& list = component.object_->components_;
  for (auto it = list.begin(); it != list.end(); ++it)
    if (it->get() == &component) {
      list.erase(it);
      break;
    }
}

void World::reportFailure(const Component* c, std::string_view what, std::string_view message) {
  if (c)
    log_.errorf("{} on '{}' failed in {}: {}", c->typeName(), c->gameObject().name(), what,
                message);
  else
    log_.errorf("{} failed: {}", what, message);
}

template <class F>
void World::sendContact(GameObject& object, std::string_view what, F&& deliver) {
  if (!object.activeInHierarchy()) return;
  // A callback may destroy the object (a scene load) or add components to it.
  Live<GameObject> live(&object);
  for (std::size_t i = 0; i < object.components_.size() && live; ++i) {
    Component* c = object.components_[i].get();
    if (!c->lifecycleEnabled_ || c->destroyRequested_) continue;
    // Each callback has its own guard, so one that throws does not keep the contact from the
    // components after it.
    guard(c, what, [&] { deliver(*c); });
  }
}

void World::sendCollisionEnter(GameObject& object, const Collision& collision) {
  sendContact(object, "OnCollisionEnter", [&](Component& c) { c.OnCollisionEnter(collision); });
}

void World::sendTriggerEnter(GameObject& object, Collider& other) {
  sendContact(object, "OnTriggerEnter", [&](Component& c) { c.OnTriggerEnter(other); });
}

}  // namespace engine
