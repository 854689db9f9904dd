// Keeps the running tasks of all components and resumes those whose wait is over.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/live.h"
#include "engine/time/task.h"

namespace engine {

class Component;
class World;

class TaskScheduler {
 public:
  ~TaskScheduler();

  void start(World& world, Component& owner, Task task);
  // Ends every task of `owner`; a task that is running right now ends at its next wait.
  void stopAll(const Component& owner);
  void resumeDue(World& world);
  // Moves the end of every timed wait by `delta` (see TimedCalls::shiftDue).
  void shiftDue(double delta);
  // Ends every task at once (the world is going away).
  void clear();
  std::size_t size() const { return tasks_.size(); }
  std::size_t countFor(const Component& owner) const;

 private:
  struct Entry {
    Task::Handle handle;
    Live<Component> owner;
    const Component* key;
    double due = 0;          // for Seconds
    uint64_t waitFrame = 0;  // for NextFrame
    bool running = false;
    bool stopped = false;
  };

  // Resumes one task; returns false when it has ended.
  bool resume(World& world, Entry& e);
  void arm(World& world, Entry& e);
  void sweep();

  std::vector<std::unique_ptr<Entry>> tasks_;
};

}  // namespace engine
