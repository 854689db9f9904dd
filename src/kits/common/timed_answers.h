// Answers a kit owes the game after a delay of the engine's unscaled time (an ad load, an
// initialisation), run on the main thread in the late step of the first frame that reaches
// their time: earliest first, then in the order they were promised.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

namespace kits {

class TimedAnswers {
 public:
  void post(double due, std::function<void()> answer) {
    pending_.push_back({due, nextOrder_++, std::move(answer)});
  }
  // Runs what is due by `now`; an answer may promise more, which wait for a later call.
  void runDue(double now) {
    std::vector<Pending> due;
    auto split = std::stable_partition(pending_.begin(), pending_.end(),
                                       [now](const Pending& p) { return p.due > now + 1e-9; });
    due.assign(std::make_move_iterator(split), std::make_move_iterator(pending_.end()));
    pending_.erase(split, pending_.end());
    std::sort(due.begin(), due.end(), [](const Pending& a, const Pending& b) {
      return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    for (Pending& p : due)
      p.answer();
  }
  void clear() { pending_.clear(); }
  std::size_t size() const { return pending_.size(); }

 private:
  struct Pending {
    double due;
    uint64_t order;
    std::function<void()> answer;
  };
  std::vector<Pending> pending_;
  uint64_t nextOrder_ = 0;
};

}  // namespace kits
