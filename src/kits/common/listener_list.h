// Listeners that kit code raises events to, added and removed by id. Raising an event walks a
// copy of the list, so a listener may add or remove listeners (itself included) while it runs;
// one removed during the walk is not called afterwards.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace kits {

using ListenerId = uint64_t;

template <class... Args>
class ListenerList {
 public:
  using Listener = std::function<void(Args...)>;

  ListenerId add(Listener listener) {
    ListenerId id = ++lastId_;
    entries_.push_back(std::make_shared<Entry>(Entry{id, std::move(listener), true}));
    return id;
  }
  // True when there was such a listener.
  bool remove(ListenerId id) {
    auto it =
        std::find_if(entries_.begin(), entries_.end(), [id](const auto& e) { return e->id == id; });
    if (it == entries_.end()) return false;
    (*it)->live = false;
    entries_.erase(it);
    return true;
  }
  void clear() {
    for (auto& e : entries_)
      e->live = false;
    entries_.clear();
  }
  bool empty() const { return entries_.empty(); }
  std::size_t size() const { return entries_.size(); }

  void raise(Args... args) const {
    each([&](const Listener& listener) { listener(args...); });
  }
  // Hands each listener to `call`, so that the caller can run each one under its own guard.
  template <class F>
  void each(F&& call) const {
    auto snapshot = entries_;
    for (auto& e : snapshot)
      if (e->live) call(e->listener);
  }

 private:
  struct Entry {
    ListenerId id;
    Listener listener;
    bool live;
  };
  std::vector<std::shared_ptr<Entry>> entries_;
  ListenerId lastId_ = 0;
};

}  // namespace kits
