// Resumable tasks: C++20 coroutines that a component starts and the frame loop resumes.
//   Task Blink() { for (;;) { co_await Seconds(0.5); lamp->SetActive(!lamp->activeSelf()); } }
// A task runs at once up to its first wait. Seconds count scaled game time, so they stand still
// while the time scale is 0. A task ends with its component or when that component's object
// goes inactive, and is never resumed after that.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

enum class WaitKind { None, Seconds, NextFrame, Until };

class Task {
 public:
  struct promise_type {
    WaitKind wait = WaitKind::None;
    double seconds = 0;
    std::function<bool()> until;
    std::exception_ptr error;

    Task get_return_object() {
      return Task(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Task() = default;
  explicit Task(Handle h) : handle_(h) {}
  Task(Task&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Task& operator=(Task&& o) noexcept {
    if (this != &o) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Task(const Task&) = delete;
  Task& operator=(const Task&) = delete;
  ~Task() {
    if (handle_) handle_.destroy();
  }

  // Hands the coroutine over to the scheduler.
  Handle release() { return std::exchange(handle_, {}); }

 private:
  Handle handle_{};
};

struct Seconds {
  double seconds;
  explicit Seconds(double s) : seconds(s) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Task::Handle h) const noexcept {
    h.promise().wait = WaitKind::Seconds;
    h.promise().seconds = seconds;
  }
  void await_resume() const noexcept {}
};

struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Task::Handle h) const noexcept { h.promise().wait = WaitKind::NextFrame; }
  void await_resume() const noexcept {}
};

struct Until {
  std::function<bool()> predicate;
  explicit Until(std::function<bool()> p) : predicate(std::move(p)) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Task::Handle h) noexcept {
    h.promise().wait = WaitKind::Until;
    h.promise().until = std::move(predicate);
  }
  void await_resume() const noexcept {}
};

}  // namespace engine
