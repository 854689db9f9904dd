/*
 * Records each level attempt, keeps the last one that ended, and plays it back on request. Input,
 * widget presses and the finish reach the recorder through hooks set in the constructor. Each
 * frame goes either to the player or to the recorder, and an ended attempt passes through
 * onLateUpdate to the ghosts and then into last_. Watching borrows the store and the vehicle
 * settings: watchLast swaps in the run's own and loads its scene, onSceneChanged starts the
 * playback, frameTime feeds it frame by frame, and finishWatching gives everything back.
 */
#include "game/replay/replay_director.h"

#include <fmt/format.h>

#include <ctime>
#include <fstream>
#include <system_error>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/store/store_switch.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_system.h"
#include "game/hud/ui_controller.h"
#include "game/level/finish_notice.h"
#include "game/platform/platform_calls.h"
#include "game/prefs/prefs.h"
#include "game/replay/ghost_keeper.h"
#include "game/replay/level_print.h"
#include "game/replay/replay_caption.h"
#include "game/replay/replay_paths.h"
#include "game/replay/replay_text.h"
#include "game/scenes/build_index.h"
#include "kits/vehicle/truck_controller.h"
#include "kits/vehicle/vehicle_settings.h"

namespace game {
namespace {

const char* schemeName(kits::ControlScheme s) {
  switch (s) {
    case kits::ControlScheme::GyroTilt:
      return "tilt";
    case kits::ControlScheme::TouchButtons:
      return "buttons";
    default:
      return "wheel";
  }
}

// The reverse of schemeName; a name it does not know falls back to the wheel, just as an unlisted
// scheme is written as "wheel".
kits::ControlScheme schemeNamed(const std::string& s) {
  if (s == "tilt") return kits::ControlScheme::GyroTilt;
  if (s == "buttons") return kits::ControlScheme::TouchButtons;
  return kits::ControlScheme::SteeringWheel;
}

// Null when the world's store is not a switch; callers then leave the store as it is.
engine::StoreSwitch* storeSwitch(engine::World& world) {
  return dynamic_cast<engine::StoreSwitch*>(world.service<engine::Store>());
}

std::string modeTitle(const ReplayStart& s) {
  return fmt::format("Level {} of the {} levels", s.level + 1,
                     s.gameMode == kMode2 ? "stunt" : "simulation");
}

}  // namespace

ReplayDirector* replayDirector(engine::World& world) {
  return world.service<ReplayDirector>();
}

ReplayDirector::ReplayDirector(engine::World& world, std::filesystem::path dataDir)
    : world_(world),
      dataDir_(std::move(dataDir)),
      ghosts_(std::make_unique<GhostKeeper>(dataDir_)) {
  // The level tells of its finish through the notice. It arrives in the world before this
  // director does, so it is still there when the director goes.
  auto* notice = world.service<FinishNotice>();
  if (!notice) notice = &world.addService(std::make_unique<FinishNotice>());
  notice->onFinish = [this](engine::World& w) { noteFinish(w); };
  // Marks whose hook this is, so the destructor clears it only while it is still this director's.
  notice->owner = this;
  if (auto* in = world.service<engine::Input>())
    in->setEventTap([this](const engine::InputEvent& e) { hearInput(e); });
  if (auto* ui = world.service<engine::UiSystem>())
    ui->setObserver({[this](engine::Button& b) {
                       // Presses heard between onInput and onLateUpdate are left out; only those
                       // arriving outside that stretch are recorded as clicks.
                       if (inStep_) return;
                       ReplayEvent e;
                       e.kind = ReplayEvent::Kind::Click;
                       e.path = objectPath(b.gameObject());
                       recorder_.heard(std::move(e));
                     },
                     [this](engine::Slider& s) {
                       if (inStep_) return;
                       ReplayEvent e;
                       e.kind = ReplayEvent::Kind::Slide;
                       e.path = objectPath(s.gameObject());
                       e.value = s.value();
                       recorder_.heard(std::move(e));
                     }});
}

// The hooks capture this director, so they must be gone before it is, or the next key or press
// would call into a dead object.
ReplayDirector::~ReplayDirector() {
  if (auto* notice = world_.service<FinishNotice>(); notice && notice->owner == this) {
    notice->onFinish = nullptr;
    notice->owner = nullptr;
  }
  if (auto* in = world_.service<engine::Input>()) in->setEventTap(nullptr);
  if (auto* ui = world_.service<engine::UiSystem>()) ui->setObserver({});
}

void ReplayDirector::hearInput(const engine::InputEvent& e) {
  // Touches are not kept: what they pressed is.
  if (e.isTouch()) return;
  ReplayEvent r;
  r.kind = ReplayEvent::Kind::Input;
  r.input = e;
  recorder_.heard(std::move(r));
}

void ReplayDirector::noteTeleport(engine::Vec3 position) {
  ReplayEvent e;
  e.kind = ReplayEvent::Kind::Teleport;
  e.position = position;
  recorder_.heard(std::move(e));
}

void ReplayDirector::noteFinish(engine::World& world) {
  // Only the first finish of an attempt sets the time; -1 stands for not finished. An attempt
  // begun at 12.5 and finished at 45 took 32.5 game seconds.
  if (finishTime_ < 0) finishTime_ = world.time() - attemptStart_;
  recorder_.noteFinish(world);
}

void ReplayDirector::onSceneBuilt(engine::World& world, const engine::Scene& scene) {
  // The print is taken now, while the level scene stands as its file made it; later the level
  // in play has moved on, and a print would need the scene built a second time. Only the level
  // about to be played (the one the menu saved) is printed: another level's print, rarely
  // wanted, is built afresh.
  int build = scene.buildIndex();
  if (build != scenes::kMode1 && build != scenes::kMode2) return;
  const engine::Store& store = prefs::store(world);
  int level = prefs::getInt(
      store, build == scenes::kMode1 ? keys::kSelectedLevelMode1 : keys::kSelectedLevelMode2);
  std::string print = levelPrint(scene, level);
  if (!print.empty()) prints_[std::make_pair(build, level)] = print;
}

// Prints are remembered by scene and level, as a fresh one costs building the whole scene. A
// failure is not remembered, so the next call tries again.
std::string ReplayDirector::printOf(int buildIndex, int level, std::string& error) {
  auto key = std::make_pair(buildIndex, level);
  if (auto it = prints_.find(key); it != prints_.end()) return it->second;
  std::string print = levelPrintOf(world_, buildIndex, level, error);
  if (!print.empty()) prints_[key] = print;
  return print;
}

// While a run is watched, the first arrival of its scene starts the playback. Any other arrival
// ends the watch: a different scene, or the same one again once playback has begun. Otherwise a
// new recording begins, unless a script is playing. The ghosts are told last, when it is settled
// which of these holds.
void ReplayDirector::onSceneChanged(engine::World& world) {
  attemptStart_ = world.time();
  finishTime_ = -1;
  if (watch_) {
    if (!watch_->begun && world.currentBuildIndex() == last_->start.buildIndex)
      startWatching(world);
    else
      finishWatching(world, "");
    ghosts_->sceneChanged(world, *this);
    return;
  }
  if (!scripted_) beginAttempt(world);
  ghosts_->sceneChanged(world, *this);
}

// Notes how the game stands before the first frame. It records only in the two level scenes, with
// a known game mode and a print for the level; in the other cases it cancels the recorder, so that
// no earlier attempt runs on into this scene.
void ReplayDirector::beginAttempt(engine::World& world) {
  int build = world.currentBuildIndex();
  if (build != scenes::kMode1 && build != scenes::kMode2) {
    recorder_.cancel();
    return;
  }
  engine::Store& store = prefs::store(world);
  ReplayStart s;
  s.buildIndex = build;
  s.gameMode = prefs::getString(store, keys::kGameMode);
  // The mode decides which key holds the selected level, so an unknown one leaves no level to
  // name.
  if (s.gameMode != kMode1 && s.gameMode != kMode2) {
    recorder_.cancel();
    return;
  }
  s.level = prefs::getInt(
      store, s.gameMode == kMode1 ? keys::kSelectedLevelMode1 : keys::kSelectedLevelMode2);
  s.car = prefs::getInt(store, keys::kCurrentCar);
  std::string error;
  s.levelPrint = printOf(build, s.level, error);
  if (s.levelPrint.empty()) {
    world.log().infof("replay: this attempt is not recorded: {}", error);
    recorder_.cancel();
    return;
  }
  s.gameTime = world.time();
  s.fixedStepPhase = world.fixedStepPhase();
  s.timeScale = world.timeScale();
  const kits::VehicleSettings& v = kits::vehicleSettings(world);
  s.behaviour = v.behaviourIndex;
  s.scheme = schemeName(v.controlScheme);
  s.network = platform::networkReachable(world);
  // The whole store is copied, so that watchLast can later put the level back in front of the same
  // saved game.
  s.prefs = store.entries();
  recorder_.begin(world, std::move(s));
}

void ReplayDirector::onInput(engine::World& world) {
  // onLateUpdate makes the same choice, so the beginning and end of a frame go to the same side
  // unless playback starts or stops between them.
  if (player_.playing())
    player_.frameBegins(world);
  else
    recorder_.frameBegins(world);
  inStep_ = true;
}

void ReplayDirector::onLateUpdate(engine::World& world) {
  inStep_ = false;
  if (player_.playing()) {
    player_.frameEnds(world);
    if (watch_ && watch_->begun) {
      // Asked before the end of the frames, so a run that goes astray in its very last frame is
      // still reported.
      if (player_.diverged())
        finishWatching(world, player_.divergence());
      else if (watch_->next >= last_->frames.size())
        finishWatching(world, "");
    }
  } else {
    recorder_.frameEnds(world);
    if (auto ended = recorder_.takeEnded()) {
      // The ghosts get the run before it is moved into last_; after the move ended is only a husk.
      ghosts_->attemptEnded(world, *ended, recorder_.track());
      last_ = std::move(*ended);
    }
  }
  caption_.tick(world);
}

// Only prepares the watch: playback waits until onSceneChanged sees the scene arrive. A run whose
// level print no longer matches is refused before anything is swapped.
bool ReplayDirector::watchLast(std::string& message) {
  if (!last_) {
    message = "There is no run to watch yet.";
    return false;
  }
  if (watch_ || scripted_) {
    message = "A replay is already playing.";
    return false;
  }
  std::string error;
  std::string print = printOf(last_->start.buildIndex, last_->start.level, error);
  if (print != last_->start.levelPrint) {
    message =
        "This run was driven on an earlier version of this level. It would not play the "
        "same, so it is not shown.";
    return false;
  }
  watch_ = Watch{};
  recorder_.cancel();
  // Must come before loadScene, because the incoming level reads its selected level and other
  // settings from the store.
  if (auto* store = storeSwitch(world_)) store->divert(last_->start.prefs);
  kits::VehicleSettings& v = kits::vehicleSettings(world_);
  // The player's own settings are kept in watch_ for finishWatching to put back.
  watch_->behaviour = v.behaviourIndex;
  watch_->scheme = static_cast<int>(v.controlScheme);
  v.behaviourIndex = last_->start.behaviour;
  v.controlScheme = schemeNamed(last_->start.scheme);
  world_.loadScene(last_->start.buildIndex);
  return true;
}

void ReplayDirector::startWatching(engine::World& world) {
  watch_->begun = true;
  // Replaces the start that onSceneChanged has just taken from the world, so the finish is timed
  // from the run's own clock. differenceFromRun compares that time exactly.
  attemptStart_ = last_->start.gameTime;
  player_.begin(world, last_->start, [this](const engine::InputEvent& e) {
    using K = engine::InputEvent::Kind;
    bool stop = (e.kind == K::KeyDown && e.key == engine::Key::Escape) ||
                (e.kind == K::PadDown &&
                 (e.button == engine::PadButton::B || e.button == engine::PadButton::Start));
    if (stop) skipToEnd();
  });
  caption_.show(world, "REPLAY   Esc or B: skip to the end", 0);
}

// Swaps the real frame time for the recorded one and queues what happened in that frame. A run of
// three frames is handed out at next = 0, 1 and 2; next is then 3, and onLateUpdate ends the watch
// after that last frame has been stepped. Outside a watch, real time passes through unchanged.
double ReplayDirector::frameTime(double realDt) {
  if (!watch_ || !watch_->begun || watch_->next >= last_->frames.size()) return realDt;
  // Something outside the run holds the game (an ad over it): the replay waits for it.
  if (world_.paused()) return realDt;
  const ReplayFrame& f = last_->frames[watch_->next++];
  player_.queue(f);
  return f.dt;
}

void ReplayDirector::skipToEnd() {
  if (!watch_ || !watch_->begun || watch_->skip) return;
  // Raises a flag and no more: the frames left still go through frameTime, and the watch ends in
  // the usual way. A second press does nothing.
  watch_->skip = true;
  caption_.show(world_, "Skipping to the end of the replay...", 0);
}

// Needs last_ to be set. The finish time and the clock must match exactly, while the truck may
// stand up to kTolerance away. An empty result means no difference was found.
std::string ReplayDirector::differenceFromRun(engine::World& world) const {
  const ReplayEnd& run = last_->end;
  std::string out;
  if (run.outcome == ReplayEnd::Outcome::Finished && finishTime_ != run.finishTime)
    out += fmt::format("finished in {} s, not {} s; ", finishTime_, run.finishTime);
  UIController* ui = UIController::Instance.get();
  float left = ui ? ui->timeLeft() : -1;
  if (left != run.remainingTime)
    out += fmt::format("the clock shows {}, not {}; ", left, run.remainingTime);
  auto* truck = kits::vehicleSettings(world).currentPlayer();
  engine::Vec3 at = truck ? truck->transform().position() : engine::Vec3{};
  if ((at - run.truckAt).length() > ReplayPlayer::kTolerance)
    out +=
        fmt::format("the truck stands {:.3f} m from where it ended", (at - run.truckAt).length());
  return out;
}

// Gives back what watchLast borrowed. An empty message means the replay ended without going
// astray; otherwise the player is sent to the menu with a notice. The message's own words are not
// shown.
void ReplayDirector::finishWatching(engine::World& world, const std::string& message) {
  // Compared first, while the replayed level still stands and before the player, store and
  // settings are put back. A watch that never began has nothing to compare.
  if (message.empty() && watch_->begun) watchDifference_ = differenceFromRun(world);
  player_.end(world);
  if (auto* store = storeSwitch(world)) store->restore();
  kits::VehicleSettings& v = kits::vehicleSettings(world);
  v.behaviourIndex = watch_->behaviour;
  v.controlScheme = static_cast<kits::ControlScheme>(watch_->scheme);
  // Cleared before the menu is loaded, or onSceneChanged would take the menu's arrival for a part
  // of the watch.
  watch_.reset();
  caption_.hide();
  if (message.empty()) return;
  // The run cannot be shown to its end: back to the menu, saying why.
  caption_.show(world,
                "This replay no longer plays the same: the game has changed since "
                "it was recorded.",
                5);
  // The replay may have left another time scale, which the menu should not inherit.
  world.setTimeScale(1);
  world.loadScene(scenes::kMenu);
}

// Plays a start without a watch: no key skips it, and frameTime supplies no frames. Until
// endScripted, the flag keeps arriving scenes from starting a recording and makes watchLast
// refuse.
void ReplayDirector::beginScripted(const ReplayStart& start) {
  recorder_.cancel();
  scripted_ = true;
  attemptStart_ = start.gameTime;
  player_.begin(world_, start, nullptr);
}

void ReplayDirector::endScripted() {
  player_.end(world_);
  scripted_ = false;
}

std::filesystem::path ReplayDirector::nextReplayFile() const {
  std::time_t t = std::time(nullptr);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", std::localtime(&t));
  // Level index 2 is written as level03; with no run yet the name begins with level-level00.
  std::string mode = last_ ? last_->start.gameMode : "level";
  int level = last_ ? last_->start.level + 1 : 0;
  return replayFolder() / fmt::format("{}-level{:02}-{}.scn", mode, level, stamp);
}

bool ReplayDirector::saveLast(const std::filesystem::path& file, std::string& message) {
  if (!last_) {
    message = "There is no run to save yet.";
    return false;
  }
  std::string title = modeTitle(last_->start);
  title += last_->end.outcome == ReplayEnd::Outcome::Finished
               ? fmt::format(", finished in {:.2f} s", last_->end.finishTime)
               : ", not finished";
  std::error_code ec;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  // Written beside the target and then renamed over it, so a failed write does not spoil a replay
  // already saved under that name.
  auto part = file;
  part += ".part";
  {
    std::ofstream out(part, std::ios::trunc);
    out << replayScenario(*last_, title);
    // Catches a file that could not be opened too, since the stream then stays failed. The block
    // closes the file before the rename.
    if (!out.flush()) {
      message = "The replay could not be saved to " + file.string() + ".";
      return false;
    }
  }
  std::filesystem::rename(part, file, ec);
  if (ec) {
    message = "The replay could not be saved to " + file.string() + ": " + ec.message() + ".";
    return false;
  }
  message = "Replay saved to " + file.string();
  world_.log().info("replay: saved to " + file.string());
  return true;
}

}  // namespace game
