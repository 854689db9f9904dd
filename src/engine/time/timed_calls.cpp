/*
 * Holds calls of component operations by name until their time comes, then runs them in order of
 * due time. schedule() appends an entry and the cancel methods erase by component address, while
 * runDue() first moves what is due out of the list and only then calls it. An operation may
 * therefore schedule again while the batch runs; its new call waits for the next runDue(), even if
 * it is already due.
 */
#include "engine/time/timed_calls.h"

#include <algorithm>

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

void TimedCalls::cancel(const Component& target, const std::string& op) {
  std::erase_if(calls_, [&](const Call& c) { return c.key == &target && c.op == op; });
}

void TimedCalls::cancelAll(const Component& target) {
  std::erase_if(calls_, [&](const Call& c) { return c.key == &target; });
}

bool TimedCalls::pending(const Component& target, const std::string& op) const {
  return std::any_of(calls_.begin(), calls_.end(), [&](const Call& c) {
    return c.key == &target && c.op == op && c.target;
  });
}

void TimedCalls::runDue(World& world, double now) {
  std::vector<Call> due;
  // Due calls and those whose target is gone both land behind the split, so one erase clears them.
  // With now at 2.0, a call due at 2.00000005 still runs.
  auto split = std::stable_partition(calls_.begin(), calls_.end(), [now](const Call& c) {
    return c.due > now + kTimeEpsilon && c.target;
  });
  for (auto it = split; it != calls_.end(); ++it)
    if (it->target) due.push_back(std::move(*it));
  calls_.erase(split, calls_.end());
  // Equal due times run in the order they were scheduled.
  std::sort(due.begin(), due.end(), [](const Call& a, const Call& b) {
    return a.due != b.due ? a.due < b.due : a.seq < b.seq;
  });
  for (Call& call : due) {
    // Asked again here because an earlier call of this batch may have ended the target.
    Component* target = call.target.get();
    if (!target) continue;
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

}  // namespace engine
