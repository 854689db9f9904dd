// Base class of everything that can sit on a GameObject. The frame loop calls the lifecycle
// callbacks in the order the World documents; each runs inside the engine's guard.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/live.h"
#include "engine/core/type_info.h"
#include "engine/time/task.h"

namespace engine {

class GameObject;
class Transform;
class World;
class Collider;
struct Collision;

// Declares the class's type table; pair it with RIGWAY_REGISTER_COMPONENT in the .cpp file (see
// engine/data/type_builder.h) and a `static void describe(TypeBuilder<T>&)` that lists fields
// and operations.
#define RIGWAY_COMPONENT(Type)                                     \
 public:                                                           \
  [[maybe_unused]] static constexpr const char* kTypeName = #Type; \
  static const ::engine::TypeInfo& staticType();                   \
  const ::engine::TypeInfo& typeInfo() const override {            \
    return staticType();                                           \
  }                                                                \
                                                                   \
 private:

class Component : public Trackable {
 public:
  Component() = default;
  ~Component() override;

  virtual const TypeInfo& typeInfo() const = 0;
  const std::string& typeName() const { return typeInfo().name; }

  GameObject& gameObject() const { return *object_; }
  Transform& transform() const;
  World& world() const;

  bool enabled() const { return enabled_; }
  void setEnabled(bool on);
  bool isActiveAndEnabled() const;

  // Calls this component's own registered operation `op` once `seconds` of game time have
  // passed. Keeps running while the component is disabled or its object inactive.
  void Invoke(const std::string& op, double seconds);
  void cancelInvoke(const std::string& op);
  void cancelAllInvokes();
  bool isInvoking(const std::string& op) const;

  // Starts a task: it runs at once up to its first wait.
  void startTask(Task task);
  void stopAllTasks();

  uint64_t creationIndex() const { return creationIndex_; }
  bool started() const { return started_; }

  // Lifecycle, called by the engine.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() { updates_ = false; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnCollisionEnter(const Collision&) {}
  virtual void OnTriggerEnter(Collider&) {}

 private:
  friend class GameObject;
  friend class World;
  friend class Lifecycle;

  GameObject* object_ = nullptr;
  uint64_t creationIndex_ = 0;
  std::size_t registryIndex_ = 0;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool startQueued_ = false;
  bool lifecycleEnabled_ = false;  // OnEnable was called and OnDisable not yet
  bool updates_ = true;            // false once the base Update ran: no per-frame call needed
  bool destroyRequested_ = false;
};

}  // namespace engine
