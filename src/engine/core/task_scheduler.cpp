/*
 * Runs coroutine tasks on behalf of components. start takes over the handle and resumes it once
 * right away; from then on resumeDue continues each task whose wait is over. Stopping only marks
 * an entry, because the request may come from inside the running task, and sweep later destroys
 * the marked coroutines.
 */
#include "engine/core/task_scheduler.h"

#include <algorithm>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace engine {

namespace {
// Summed frame times can fall a hair short of the due time; without this slack the task would wait
// one more frame.
constexpr double kTimeEpsilon = 1e-7;
}

TaskScheduler::~TaskScheduler() {
  clear();
}

void TaskScheduler::clear() {
  for (auto& e : tasks_)
    if (e->handle) e->handle.destroy();
  tasks_.clear();
}

void TaskScheduler::start(World& world, Component& owner, Task task) {
  Task::Handle handle = task.release();
  if (!handle) return;
  if (!owner.gameObject().activeInHierarchy()) {
    world.log().errorf("{} on '{}' cannot start a task while its object is inactive",
                       owner.typeName(), owner.gameObject().name());
    // release() gave up the task's ownership, so the coroutine must be destroyed by hand here.
    handle.destroy();
    return;
  }
  auto entry = std::make_unique<Entry>();
  entry->handle = handle;
  entry->owner = Live<Component>(&owner);
  // Compared only as an address, so entries can still be matched when the Live reference reads as
  // empty.
  entry->key = &owner;
  // Refers to the heap entry, which stays put when the task starts others and tasks_ grows.
  Entry& e = *entry;
  tasks_.push_back(std::move(entry));
  if (!resume(world, e)) e.stopped = true;
}

bool TaskScheduler::resume(World& world, Entry& e) {
  Component* owner = e.owner.get();
  e.running = true;
  world.guard(owner, "task", [&] {
    e.handle.resume();
    auto& promise = e.handle.promise();
    if (promise.error) {
      // Rethrown inside the guard, so a task's error is handled there like one from any other
      // callback.
      auto err = std::exchange(promise.error, nullptr);
      std::rethrow_exception(err);
    }
  });
  e.running = false;
  // The task may have stopped itself while it ran.
  if (e.stopped || e.handle.done()) return false;
  arm(world, e);
  return true;
}

void TaskScheduler::arm(World& world, Entry& e) {
  auto& p = e.handle.promise();
  // Counted from the moment the task waits: 2 seconds asked for at time 10 fall due at 12.
  if (p.wait == WaitKind::Seconds) e.due = world.time() + p.seconds;
  e.waitFrame = world.frameCount();
}

void TaskScheduler::stopAll(const Component& owner) {
  for (auto& e : tasks_)
    if (e->key == &owner) e->stopped = true;
}

std::size_t TaskScheduler::countFor(const Component& owner) const {
  return static_cast<std::size_t>(std::count_if(tasks_.begin(), tasks_.end(), [&](const auto& e) {
    return e->key == &owner && !e->stopped;
  }));
}

void TaskScheduler::resumeDue(World& world) {
  // Resumed tasks may start new ones and grow tasks_; the copy keeps the loop valid and leaves the
  // new ones for the next pass.
  std::vector<Entry*> snapshot;
  snapshot.reserve(tasks_.size());
  for (auto& e : tasks_)
    snapshot.push_back(e.get());
  for (Entry* e : snapshot) {
    if (e->stopped) continue;
    Component* owner = e->owner.get();
    if (!owner || !owner->gameObject().activeInHierarchy()) {
      // An inactive owner ends the task for good; it does not pause it.
      e->stopped = true;
      continue;
    }
    auto& p = e->handle.promise();
    bool ready = true;
    switch (p.wait) {
      case WaitKind::Seconds:
        ready = world.time() + kTimeEpsilon >= e->due;
        break;
      case WaitKind::NextFrame:
        ready = world.frameCount() > e->waitFrame;
        break;
      case WaitKind::Until: {
        bool result = false;
        // A condition that fails ends the task, while an empty one counts as not yet met.
        if (!world.guard(owner, "task condition", [&] { result = p.until && p.until(); })) {
          e->stopped = true;
          continue;
        }
        ready = result;
        break;
      }
      case WaitKind::None:
        break;
    }
    if (ready && !resume(world, *e)) e->stopped = true;
  }
  sweep();
}

void TaskScheduler::sweep() {
  std::erase_if(tasks_, [](const std::unique_ptr<Entry>& e) {
    // A coroutine may be destroyed only while suspended, so a running one stays for a later sweep.
    if (!e->stopped || e->running) return false;
    e->handle.destroy();
    return true;
  });
}

void TaskScheduler::shiftDue(double delta) {
  // Only waits in seconds read due, so shifting the other entries changes nothing for them.
  for (auto& e : tasks_)
    e->due += delta;
}

}  // namespace engine
