/*
 * Builds a replay one frame at a time. Events from heard wait in pending_ until frameBegins moves
 * them into the current frame; frameEnds adds time, controls and position and appends it. Once a
 * result panel shows, frameEnds moves the replay to ended_ for takeEnded. begin must come first,
 * and frameBegins before frameEnds in each frame, since it clears the frame being filled. The
 * track is kept apart from the replay and lasts until the next begin.
 */
#include "game/replay/attempt_recorder.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/hud/ui_controller.h"
#include "kits/vehicle/truck_controller.h"
#include "kits/vehicle/vehicle_settings.h"

namespace game {
namespace {

kits::TruckController* playerTruck(engine::World& world) {
  return kits::vehicleSettings(world).currentPlayer();
}

bool shown(const engine::Live<engine::GameObject>& panel) {
  return panel && panel->activeInHierarchy();
}

}  // namespace

// Leaves ended_ alone, so a finished attempt not yet taken survives the start of the next one.
void AttemptRecorder::begin(engine::World&, ReplayStart start) {
  replay_ = Replay{};
  replay_.start = std::move(start);
  replay_.frames.reserve(4096);
  current_ = ReplayFrame{};
  pending_.clear();
  // Without this the new attempt's first controls would be left out if they equalled the last ones
  // of the attempt before.
  lastControls_.reset();
  track_.clear();
  track_.car = replay_.start.car;
  track_.levelPrint = replay_.start.levelPrint;
  finishTime_ = -1;
  recording_ = true;
}

void AttemptRecorder::cancel() {
  recording_ = false;
  pending_.clear();
  replay_ = Replay{};
}

void AttemptRecorder::heard(ReplayEvent event) {
  if (recording_) pending_.push_back(std::move(event));
}

void AttemptRecorder::frameBegins(engine::World& world) {
  if (!recording_) return;
  current_ = ReplayFrame{};
  current_.events = std::move(pending_);
  // A moved-from vector has unspecified contents, so it is cleared before it is filled again.
  pending_.clear();
  current_.held = world.paused();
}

void AttemptRecorder::frameEnds(engine::World& world) {
  if (!recording_) return;
  // Cancelling drops the whole recording, not just the frames past the limit.
  if (replay_.frames.size() >= kMaxFrames) {
    world.log().info("replay: the attempt runs too long to be kept; its recording stops");
    cancel();
    return;
  }
  current_.dt = world.clock().unscaledDeltaTime;
  recordControls(world, current_);
  auto* truck = playerTruck(world);
  // The size is taken before this frame is appended, so the samples fall on frame indices 29, 59,
  // 89 and so on.
  if (truck && replay_.frames.size() % kSampleEvery == kSampleEvery - 1)
    current_.truckAt = truck->transform().position();
  if (truck && truck->gameObject().activeInHierarchy())
    track_.add(world.time() - replay_.start.gameTime, truck->transform().position(),
               truck->transform().rotation());
  replay_.frames.push_back(std::move(current_));
  current_ = ReplayFrame{};
  // Tested after the append, so the frame that brings up the panel is part of the replay.
  if (endOfAttempt(world)) {
    recording_ = false;
    ended_ = std::move(replay_);
    replay_ = Replay{};
  }
}

void AttemptRecorder::recordControls(engine::World& world, ReplayFrame& frame) {
  auto* truck = playerTruck(world);
  // Controls the truck did not set in this frame are stale and are not recorded.
  if (!truck || truck->controlsFrame() != world.frameCount()) return;
  const kits::DriveControls& used = truck->controls();
  ReplayControls c{used.throttle, used.steer, used.brake, used.handbrake};
  if (lastControls_ && *lastControls_ == c) return;
  frame.controls = c;
  lastControls_ = c;
}

bool AttemptRecorder::endOfAttempt(engine::World& world) {
  UIController* ui = UIController::Instance.get();
  if (!ui) return false;
  // If both panels show, the attempt counts as finished.
  bool finished = shown(ui->Gamecomplete), failed = shown(ui->Gameover);
  if (!finished && !failed) return false;
  ReplayEnd& end = replay_.end;
  end.outcome = finished ? ReplayEnd::Outcome::Finished : ReplayEnd::Outcome::Failed;
  // A finishTime_ of -1 means that no crossing was noted; it is stored as 0, which GhostKeeper
  // refuses as a ghost.
  end.finishTime = finished && finishTime_ >= 0 ? finishTime_ : 0;
  end.remainingTime = ui->timeLeft();
  if (auto* truck = playerTruck(world)) end.truckAt = truck->transform().position();
  track_.finishTime = end.finishTime;
  return true;
}

// Only the first crossing counts; later ones leave the time as it is.
void AttemptRecorder::noteFinish(engine::World& world) {
  if (recording_ && finishTime_ < 0) finishTime_ = world.time() - replay_.start.gameTime;
}

std::optional<Replay> AttemptRecorder::takeEnded() {
  std::optional<Replay> out = std::move(ended_);
  // A moved-from optional still holds a value, so this reset is what makes the next call return
  // nothing.
  ended_.reset();
  return out;
}

}  // namespace game
