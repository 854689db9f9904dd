#include "kits/common/background_worker.h"

#include <pthread.h>

#include <algorithm>
#include <exception>

namespace kits {

BackgroundWorker::BackgroundWorker(const char* name) : thread_([this, name] { run(name); }) {}

BackgroundWorker::~BackgroundWorker() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  thread_.join();
}

void BackgroundWorker::post(double releaseAt, Work work) {
  std::lock_guard lock(mutex_);
  Job job;
  job.order = nextOrder_++;
  job.releaseAt = releaseAt;
  job.work = std::move(work);
  jobs_.push_back(std::move(job));
}

void BackgroundWorker::pump(double now) {
  std::vector<Job> ready;
  {
    std::unique_lock lock(mutex_);
    bool released = false;
    for (Job& job : jobs_)
      if (!job.released && job.releaseAt <= now) job.released = released = true;
    if (released) wake_.notify_all();
    finished_.wait(lock, [this] {
      return std::none_of(jobs_.begin(), jobs_.end(),
                          [](const Job& j) { return j.released && !j.done; });
    });
    auto split =
        std::stable_partition(jobs_.begin(), jobs_.end(), [](const Job& j) { return !j.done; });
    ready.assign(std::make_move_iterator(split), std::make_move_iterator(jobs_.end()));
    jobs_.erase(split, jobs_.end());
  }
  std::sort(ready.begin(), ready.end(), [](const Job& a, const Job& b) {
    return a.releaseAt != b.releaseAt ? a.releaseAt < b.releaseAt : a.order < b.order;
  });
  for (Job& job : ready)
    if (job.answer) job.answer();
}

void BackgroundWorker::cancelAll() {
  std::unique_lock lock(mutex_);
  // A job the worker is in the middle of finishes first, so that nothing it touches goes away
  // under it; its answer is then dropped with the rest.
  finished_.wait(lock, [this] {
    return std::none_of(jobs_.begin(), jobs_.end(), [](const Job& j) { return j.running; });
  });
  jobs_.clear();
}

std::size_t BackgroundWorker::pending() const {
  std::lock_guard lock(mutex_);
  return jobs_.size();
}

BackgroundWorker::Job* BackgroundWorker::nextReleased() {
  for (Job& job : jobs_)
    if (job.released && !job.running && !job.done) return &job;
  return nullptr;
}

void BackgroundWorker::run(const char* name) {
  pthread_setname_np(pthread_self(), name);
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stop_ || nextReleased() != nullptr; });
    if (stop_) return;
    Job* job = nextReleased();
    job->running = true;
    uint64_t order = job->order;
    Work work = std::move(job->work);
    lock.unlock();
    std::function<void()> answer;
    try {
      answer = work();
    } catch (...) {
      // The failure belongs to the caller: it comes back to the main thread with the answer.
      answer = [error = std::current_exception()] { std::rethrow_exception(error); };
    }
    lock.lock();
    // The job list may have moved while unlocked: find the job again by its order.
    auto it = std::find_if(jobs_.begin(), jobs_.end(),
                           [order](const Job& j) { return j.order == order; });
    if (it != jobs_.end()) {
      it->answer = std::move(answer);
      it->running = false;
      it->done = true;
    }
    finished_.notify_all();
  }
}

}  // namespace kits
