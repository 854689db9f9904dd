// Timed calls by name: a component asks for one of its own registered operations to run once a
// given amount of game time has passed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/live.h"

namespace engine {

class Component;
class World;

class TimedCalls {
 public:
  void schedule(Component& target, std::string op, double due);
  void cancel(const Component& target, const std::string& op);
  void cancelAll(const Component& target);
  bool pending(const Component& target, const std::string& op) const;
  std::size_t size() const { return calls_.size(); }

  // Runs every call that is due at `now`, in due order (ties in the order they were asked for).
  // Calls scheduled while these run wait for the next frame.
  void runDue(World& world, double now);
  // Moves every waiting call's due time by `delta`, so each keeps the time it has left while the
  // clock is set anew (a replay puts the clock back where its run began).
  void shiftDue(double delta);

 private:
  struct Call {
    Live<Component> target;
    const Component* key;
    std::string op;
    double due;
    uint64_t seq;
  };
  // Drops the waiting calls that match, and the due ones that have not run yet.
  template <class Match>
  void drop(const Match& match);

  std::vector<Call> calls_;
  // The due calls being run right now: cancelling reaches them too.
  std::vector<Call>* running_ = nullptr;
  uint64_t nextSeq_ = 0;
};

}  // namespace engine
