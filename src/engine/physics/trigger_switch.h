// A collider's isTrigger flag. It reads and assigns as a bool, and a flip tells physics at once,
// so physics need not ask every collider at every step whether it became a trigger.
#pragma once

namespace engine {

class Collider;

class TriggerSwitch {
 public:
  explicit TriggerSwitch(Collider& owner) : owner_(owner) {}
  TriggerSwitch(const TriggerSwitch&) = delete;
  TriggerSwitch& operator=(const TriggerSwitch& other) { return *this = bool(other); }

  operator bool() const { return on_; }
  TriggerSwitch& operator=(bool on);

 private:
  Collider& owner_;
  bool on_ = false;
};

}  // namespace engine
