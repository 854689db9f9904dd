// The thread on which a kit does its slow work (a dependency check, a configuration fetch) the
// way the phone kits do, with the answer handed back to the game loop. A job is held until the
// engine's unscaled clock reaches its release time, then runs on the worker thread; the loop's
// next pump waits for it to finish and runs its answer on the main thread. Holding the job until
// its time and waiting for it in the pump make a scripted run the same on a fast and a slow
// machine, while the work itself still happens off the main thread.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace kits {

class BackgroundWorker {
 public:
  // Runs on the worker thread; returns what the main thread runs with the result.
  using Work = std::function<std::function<void()>()>;

  // NAME (at most 15 characters) is the thread's name, as `top -H` and a debugger show it.
  explicit BackgroundWorker(const char* name = "rigway-worker");
  // Stops the thread; answers not yet handed back are dropped.
  ~BackgroundWorker();
  BackgroundWorker(const BackgroundWorker&) = delete;
  BackgroundWorker& operator=(const BackgroundWorker&) = delete;

  // Main thread. `releaseAt` is in the engine's unscaled seconds.
  void post(double releaseAt, Work work);
  // Main thread: releases every job whose time has come, waits until the worker has done them,
  // and runs their answers here, earliest release first, then in the order they were posted.
  void pump(double now);
  // Main thread: forgets every job not yet handed back (a fresh start of the game).
  void cancelAll();

  std::size_t pending() const;
  std::thread::id threadId() const { return thread_.get_id(); }

 private:
  struct Job {
    uint64_t order = 0;
    double releaseAt = 0;
    Work work;
    std::function<void()> answer;
    bool released = false;
    bool running = false;
    bool done = false;
  };

  void run(const char* name);
  // With the lock held: a released job that the worker has not started, or null.
  Job* nextReleased();

  mutable std::mutex mutex_;
  std::condition_variable wake_;      // the worker waits on it for released jobs
  std::condition_variable finished_;  // the pump waits on it for finished ones
  std::vector<Job> jobs_;
  uint64_t nextOrder_ = 0;
  bool stop_ = false;
  std::thread thread_;
};

}  // namespace kits
