/*
 * Waiting calls sit in one unsorted list, and runDue moves those that are due into a local list
 * that running_ points to while they run. Through that pointer, cancel, cancelAll and pending also
 * reach due calls that have not had their turn. The operation is looked up by name when the call
 * runs, so a wrong name or an operation that wants an argument is logged then, not when it is
 * scheduled.
 */
#include "engine/core/timed_calls.h"

#include <algorithm>
#include <utility>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace engine {

namespace {
// Sums of frame times drift by a few ulps; a call due "now" must not slip a frame for that.
constexpr double kTimeEpsilon = 1e-7;
}  // namespace

void TimedCalls::schedule(Component& target, std::string op, double due) {
  calls_.push_back(Call{Live<Component>(&target), &target, std::move(op), due, nextSeq_++});
}

template <class Match>
void TimedCalls::drop(const Match& match) {
  std::erase_if(calls_, match);
  if (running_)
    for (Call& c : *running_)
      if (match(c)) c.target.reset();
}

void TimedCalls::cancel(const Component& target, const std::string& op) {
  drop([&](const Call& c) { return c.key == &target && c.op == op; });
}

void TimedCalls::cancelAll(const Component& target) {
  drop([&](const Call& c) { return c.key == &target; });
}

bool TimedCalls::pending(const Component& target, const std::string& op) const {
  // The key is a bare address that a later component could be given again, so the target must be
  // live as well.
  auto match = [&](const Call& c) { return c.key == &target && c.op == op && c.target; };
  return std::any_of(calls_.begin(), calls_.end(), match) ||
         (running_ && std::any_of(running_->begin(), running_->end(), match));
}

void TimedCalls::runDue(World& world, double now) {
  std::vector<Call> due;
  auto split = std::stable_partition(calls_.begin(), calls_.end(), [now](const Call& c) {
    // With now at 1.0, a call due at 1.00000005 runs in this frame. Calls whose target is gone
    // fail this test too, whatever their due time, and are dropped below.
    return c.due > now + kTimeEpsilon && c.target;
  });
  for (auto it = split; it != calls_.end(); ++it)
    if (it->target) due.push_back(std::move(*it));
  calls_.erase(split, calls_.end());
  std::sort(due.begin(), due.end(), [](const Call& a, const Call& b) {
    return a.due != b.due ? a.due < b.due : a.seq < b.seq;
  });
  struct Running {
    std::vector<Call>*& slot;
    std::vector<Call>* before;
    // Puts the former pointer back however the function is left, so running_ does not point at a
    // dead local.
    ~Running() { slot = before; }
  } running{running_, std::exchange(running_, &due)};
  for (Call& call : due) {
    Component* target = call.target.get();
    if (!target) continue;
    call.target.reset();  // this one is no longer pending, even while it runs
    const OpInfo* op = target->typeInfo().op(call.op);
    if (!op) {
      world.log().errorf("{} on '{}' has no operation '{}' to call", target->typeName(),
                         target->gameObject().name(), call.op);
      continue;
    }
    if (op->arg != ArgKind::None) {
      world.log().errorf("{}.{} takes {}; a timed call passes none", target->typeName(), call.op,
                         argKindName(op->arg));
      continue;
    }
    world.guard(target, call.op, [&] { op->call(*target, OpArg{}); });
  }
}

void TimedCalls::shiftDue(double delta) {
  for (Call& c : calls_)
    c.due += delta;
}

}  // namespace engine
