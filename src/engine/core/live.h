// Weak references to objects and components. A Live<T> reads as empty once its target is
// destroyed, and so once the scene that held it is unloaded; nothing has to clear it by hand.
#pragma once

#include <memory>

namespace engine {

struct LifeToken {
  bool alive = true;
};

// Base of everything a Live<T> can point at.
class Trackable {
 public:
  Trackable() : life_(std::make_shared<LifeToken>()) {}
  Trackable(const Trackable&) = delete;
  Trackable& operator=(const Trackable&) = delete;
  virtual ~Trackable() { life_->alive = false; }

  bool alive() const { return life_->alive; }
  std::weak_ptr<LifeToken> lifeToken() const { return life_; }

 protected:
  void markDead() { life_->alive = false; }

 private:
  std::shared_ptr<LifeToken> life_;
};

template <class T>
class Live {
 public:
  Live() = default;
  Live(std::nullptr_t) {}
  Live(T* target) : ptr_(target) {
    if (target) token_ = target->lifeToken();
  }
  template <class U>
  Live(const Live<U>& other) : Live(static_cast<T*>(other.get())) {}

  T* get() const {
    auto t = token_.lock();
    return (t && t->alive) ? ptr_ : nullptr;
  }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool empty() const { return get() == nullptr; }
  void reset() {
    ptr_ = nullptr;
    token_.reset();
  }
  bool operator==(const T* other) const { return get() == other; }

 private:
  T* ptr_ = nullptr;
  std::weak_ptr<LifeToken> token_;
};

}  // namespace engine
