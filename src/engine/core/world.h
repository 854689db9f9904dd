// The World runs the frame: input, clocks, Start, fixed physics steps, Update, timed calls and
// tasks, rendering, then deferred destroys and scene changes. It owns the loaded scene, the
// persistent scene, the clocks, the type registry, the log and the engine's services.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/kept_list.h"
#include "engine/core/scene.h"
#include "engine/core/system.h"
#include "engine/core/task_scheduler.h"
#include "engine/core/timed_calls.h"
#include "engine/core/type_info.h"
#include "engine/log/log.h"
#include "engine/time/clock.h"

namespace engine {

// Builds the scene of a build index. Implemented by the scene catalogue.
class SceneSource {
 public:
  virtual ~SceneSource() = default;
  virtual int sceneCount() const = 0;
  // Builds the scene without waking anything; on failure returns null and sets `error`.
  virtual std::unique_ptr<Scene> build(World& world, int buildIndex, std::string& error) = 0;
};

// A small number per service type, handed out on first use: finding a service is an index.
std::size_t nextServiceSlot();
template <class S>
std::size_t serviceSlot() {
  static const std::size_t slot = nextServiceSlot();
  return slot;
}

class World {
 public:
  static constexpr double kFixedStep = 0.02;
  static constexpr int kMaxFixedStepsPerFrame = 8;

  explicit World(Log& log);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  Log& log() const { return log_; }
  TypeRegistry& types() { return types_; }
  const TypeRegistry& types() const { return types_; }

  // Services: one object per type, owned by the world (physics, widgets, audio, the store...).
  template <class S>
  S* service() const {
    std::size_t slot = serviceSlot<S>();
    return slot < serviceSlots_.size() ? static_cast<S*>(serviceSlots_[slot]) : nullptr;
  }
  // A second service of a type replaces the first, frame hooks included.
  template <class S>
  S& addService(std::unique_ptr<S> s) {
    S& ref = *s;
    dropService<S>();
    auto key = std::type_index(typeid(S));
    std::size_t slot = serviceSlot<S>();
    services_[key] = Owned{std::shared_ptr<void>(std::move(s)), slot};
    serviceOrder_.push_back(key);
    if (slot >= serviceSlots_.size()) serviceSlots_.resize(slot + 1, nullptr);
    serviceSlots_[slot] = &ref;
    if constexpr (std::is_base_of_v<System, S>) systems_.push_back(&ref);
    return ref;
  }

  // Objects.
  GameObject& createObject(std::string name, GameObject* parent = nullptr);
  void destroy(GameObject& object);
  void destroy(Component& component);
  void dontDestroyOnLoad(GameObject& object);
  // An active object of the loaded scenes with this name.
  GameObject* find(std::string_view name) const;
  GameObject* findIncludingInactive(std::string_view name) const;
  // In scene-walk order, from an index kept as objects are tagged, created and destroyed.
  std::vector<GameObject*> findAllWithTag(std::string_view tag, bool includeInactive = false) const;
  // The first active object with this tag, other than `except`; null when there is none.
  GameObject* firstWithTag(std::string_view tag, const GameObject* except = nullptr) const;
  // The enabled components of class T on active objects, in scene-walk order (as findAll<T>
  // finds them, less the disabled ones). Only classes that keep themselves listed, from their
  // OnEnable and OnDisable through keepEnabled, can be asked: canvases, key shortcuts, cameras,
  // lights and mesh renderers, which the frame wants every time without searching the scene.
  template <class T>
  std::vector<T*> enabledComponents() const {
    std::vector<T*> out;
    auto it = enabled_.find(std::type_index(typeid(T)));
    if (it == enabled_.end()) return out;
    for (Component* c : it->second.ordered(*this, hierarchyVersion_))
      out.push_back(static_cast<T*>(c));
    return out;
  }
  template <class T>
  void keepEnabled(T& component, bool enabled) {
    auto& list = enabled_[std::type_index(typeid(T))];
    if (enabled)
      list.add(component);
    else
      list.remove(component);
  }
  template <class T>
  T* findFirst(bool includeInactive = false) const {
    T* found = nullptr;
    forEachObject([&](GameObject& o) {
      if (found || (!includeInactive && !o.activeInHierarchy())) return;
      found = o.getComponent<T>();
    });
    return found;
  }
  template <class T>
  std::vector<T*> findAll(bool includeInactive = false) const {
    std::vector<T*> out;
    forEachObject([&](GameObject& o) {
      if (!includeInactive && !o.activeInHierarchy()) return;
      for (T* t : o.getComponents<T>())
        out.push_back(t);
    });
    return out;
  }
  // Loaded scene first, then the persistent scene; parents before children.
  void forEachObject(const std::function<void(GameObject&)>& f) const;

  // Scenes.
  Scene& persistentScene() { return *persistent_; }
  Scene* currentScene() const { return current_.get(); }
  int currentBuildIndex() const { return current_ ? current_->buildIndex() : -1; }
  void setSceneSource(SceneSource* source) { source_ = source; }
  SceneSource* sceneSource() const { return source_; }
  // Asks for a scene change; it takes effect at the end of the frame.
  void loadScene(int buildIndex);
  bool loadPending() const { return pendingLoad_ >= 0; }
  // Replaces the loaded scene now (start-up and tests); returns false when it cannot be built.
  bool loadSceneNow(int buildIndex);
  void installScene(std::unique_ptr<Scene> scene);
  // Throws away a scene that was built but never installed (a scene file that failed half-way).
  void discardScene(std::unique_ptr<Scene> scene);
  // A fresh start of the game within this World, as when the player quits and opens it again:
  // the loaded scene and every persistent object go now, pending destroys and scene loads are
  // dropped, the time scale goes back to 1 and pause holds are released. Services stay.
  void restart();
  // An empty scene to fill by hand (tests).
  Scene& newEmptyScene(int buildIndex = 0, std::string name = "empty");

  // Time.
  const Clock& clock() const { return clock_; }
  double deltaTime() const { return clock_.deltaTime; }
  double time() const { return clock_.time; }
  float timeScale() const { return clock_.timeScale; }
  void setTimeScale(float scale) { clock_.timeScale = scale < 0 ? 0 : scale; }
  // The whole game held still, whatever its time scale: game time and its sounds stop until
  // every hold is released. A full-screen ad holds the game this way, as a phone pauses the app
  // under it; the game's own time scale is left as the game set it.
  void holdPause() { ++pauseHolds_; }
  void releasePause() {
    if (pauseHolds_ > 0) --pauseHolds_;
  }
  bool paused() const { return pauseHolds_ > 0; }
  uint64_t frameCount() const { return clock_.frame; }
  // Sets game time, moving every timed call and timed wait with it so each keeps what it has
  // left. With the phase of the fixed steps, this puts the loop back exactly where it stood when
  // a recorded run began, so the run plays again step for step.
  void rebaseTime(double time);
  double fixedStepPhase() const { return fixedAccumulator_; }
  void setFixedStepPhase(double phase) { fixedAccumulator_ = phase < 0 ? 0 : phase; }

  TimedCalls& timedCalls() { return timedCalls_; }
  TaskScheduler& tasks() { return tasks_; }

  // One frame of `unscaledDt` real seconds.
  void step(double unscaledDt);
  // Frames stepped while this is set draw nothing (a replay skipping to its end).
  void setRenderSkipped(bool skip) { renderSkipped_ = skip; }
  // Runs `f` under the guard: an exception becomes an error line naming the component's type and
  // object, and only this callback stops. Returns false when it threw.
  template <class F>
  bool guard(const Component* c, std::string_view what, F&& f) {
    try {
      f();
      return true;
    } catch (const std::exception& e) {
      reportFailure(c, what, e.what());
    } catch (...) {
      reportFailure(c, what, "unknown exception");
    }
    return false;
  }
  void reportFailure(const Component* c, std::string_view what, std::string_view message);

  // Sends a contact to the enabled components of an active object, each under the guard.
  void sendCollisionEnter(GameObject& object, const Collision& collision);
  void sendTriggerEnter(GameObject& object, Collider& other);

 private:
  friend class GameObject;
  friend class Component;
  friend class Lifecycle;
  friend class Scene;
  friend class SceneOrder;

  struct TagHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>()(s); }
  };
  // Any change of which objects exist, where they hang or which components they carry: the
  // kept lists sort themselves again after one.
  void hierarchyChanged() { ++hierarchyVersion_; }
  void tagged(GameObject& object, bool on);

  // Frees the service of that type, if any, and takes it out of the frame hooks.
  template <class S>
  void dropService() {
    auto old = services_.find(std::type_index(typeid(S)));
    if (old == services_.end()) return;
    if constexpr (std::is_base_of_v<System, S>)
      std::erase(systems_, static_cast<System*>(static_cast<S*>(old->second.owner.get())));
    std::erase(serviceOrder_, old->first);
    serviceSlots_[old->second.slot] = nullptr;
    services_.erase(old);
  }

  void registerComponent(Component& c);
  // Takes a component out of the per-frame list; safe to call more than once.
  void forgetComponent(const Component& c);
  void queueStart(Component& c);
  void runStarts();
  void runUpdates();
  void endOfFrame();
  void destroyNow(GameObject& object);
  void destroyComponentNow(Component& component);
  void unloadScene(Scene& scene);
  // Hands a contact to each enabled component of an active object, each under the guard.
  template <class F>
  void sendContact(GameObject& object, std::string_view what, F&& deliver);

  Log& log_;
  TypeRegistry types_;
  // Type-erased owners: each frees its service as the type it was added as.
  struct Owned {
    std::shared_ptr<void> owner;
    std::size_t slot;
  };
  std::map<std::type_index, Owned> services_;
  std::vector<std::type_index> serviceOrder_;
  std::vector<void*> serviceSlots_;  // by serviceSlot<S>(); null where there is none
  std::vector<System*> systems_;

  std::unique_ptr<Scene> persistent_;
  std::unique_ptr<Scene> current_;
  SceneSource* source_ = nullptr;
  int pendingLoad_ = -1;

  Clock clock_;
  int pauseHolds_ = 0;
  bool renderSkipped_ = false;
  double fixedAccumulator_ = 0;
  TimedCalls timedCalls_;
  TaskScheduler tasks_;

  static constexpr std::size_t kNotUpdating = static_cast<std::size_t>(-1);
  // The components that update, in creation order; null where destroyed.
  std::vector<Component*> components_;
  // Weak: a component may be destroyed, or its scene unloaded, before its Start comes round.
  std::vector<Live<Component>> startQueue_;
  std::vector<Live<GameObject>> destroyObjects_;
  std::vector<Live<Component>> destroyComponents_;
  uint64_t nextCreationIndex_ = 0;
  bool compactPending_ = false;
  uint64_t hierarchyVersion_ = 0;
  mutable std::unordered_map<std::string, KeptList<GameObject>, TagHash, std::equal_to<>> tagged_;
  mutable std::map<std::type_index, KeptList<Component>> enabled_;
};

}  // namespace engine
