// What the game asks of the machine it runs on: whether there is a network, how long the screen
// may sit idle before it sleeps, opening an outside web address in the player's browser, and
// quitting. Depends on POSIX (getifaddrs, posix_spawnp, waitpid), the Log and the frame's clock.
// The notice a page that cannot open leaves the player is shown by the widget toolkit, which
// takes it from here.
#pragma once

#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/system.h"

struct sockaddr;

namespace engine {

struct Clock;
class Log;

class Device : public System {
 public:
  // Starts ARGV (argv[0] looked up on PATH) without waiting for it: the child's process id, or
  // minus the errno when it could not start.
  using Spawner = std::function<long(const std::vector<std::string>& argv)>;
  // Asks, without waiting, whether a child has ended: nullopt while it runs, else its exit code.
  using Waiter = std::function<std::optional<int>(long child)>;

  // What the player is told when an address cannot be opened.
  static constexpr const char* kNoBrowserNotice =
      "The page could not be opened: no web browser was found on this computer.";
  static constexpr const char* kOpenFailedNotice = "The page could not be opened.";

  static constexpr int kNeverSleep = -1;
  // Leave the screen to the desktop's own power settings; what the game starts with.
  static constexpr int kSystemSleep = -2;

  explicit Device(Log& log);
  // Tests give a spawner that records what would be started instead of starting it, and a
  // waiter that says how it ended.
  Device(Log& log, Spawner spawner, Waiter waiter = nullptr);

  // Seconds of the game's unscaled clock a detected answer is kept: listing the machine's
  // interfaces is a system call, and the game may ask many times a frame.
  static constexpr double kNetworkRecheck = 1.0;

  bool networkReachable() const;
  // A value pins the answer (--offline, the scenario driver); nullopt goes back to detecting.
  void forceNetwork(std::optional<bool> reachable);

  // Seconds of idling before the screen may sleep, or one of the two constants above. Only kept
  // here; the window layer applies it.
  void setSleepTimeout(int seconds);
  int sleepTimeout() const { return sleepTimeout_; }

  // Opens an http or https address in the player's browser through xdg-open, without waiting for
  // it: true once xdg-open has started. Anything else is refused with an error line and false.
  // When xdg-open is missing, or later finds no program for the address, an error line says so
  // and the player gets a notice.
  bool openUrl(const std::string& url);
  // Every address handed on to the browser since the start or the last forgetSession, in order.
  const std::vector<std::string>& openedUrls() const { return opened_; }
  // Scripted play records what would be started instead of starting it; its pretend children
  // are never waited for unless a waiter is given too.
  void setSpawner(Spawner spawner, Waiter waiter = nullptr) {
    spawner_ = std::move(spawner);
    waiter_ = std::move(waiter);
  }
  // Addresses handed to xdg-open that it has not finished with yet.
  std::size_t opensPending() const { return pending_.size(); }

  // At the input step: hears how the pending opens ended, and finds the world's clock, against
  // whose unscaled time a detected network answer ages.
  void onInput(World& world) override;
  // What the player is to be told since the last call, oldest first.
  std::vector<std::string> takeNotices();
  // Tests stand in for the machine's interfaces; null goes back to listing them.
  void setNetworkDetector(std::function<bool()> detector) { detector_ = std::move(detector); }

  void requestQuit();
  bool quitRequested() const { return quitRequested_.load(); }
  // A fresh start in the same process (a scenario's `launch`): no address opened, no quit asked.
  void forgetSession();

  // Whether an interface with these flags and this address gives the machine a network.
  static bool countsAsNetwork(unsigned int flags, const sockaddr* address);
  // The real spawner: posix_spawnp, no shell, in a session of its own (so no terminal it could
  // take over), reading nothing and printing nowhere.
  static long spawnProgram(const std::vector<std::string>& argv);
  // The real waiter: waitpid without blocking.
  static std::optional<int> pollProgram(long child);

 private:
  struct PendingOpen {
    long child;
    std::string url;
  };

  bool detectNetwork() const;
  void reportOpenEnded(const PendingOpen& open, int exitCode);

  Log& log_;
  Spawner spawner_;
  Waiter waiter_;
  std::vector<PendingOpen> pending_;
  std::vector<std::string> noticesDue_;
  std::function<bool()> detector_;
  std::optional<bool> forcedNetwork_;
  const Clock* clock_ = nullptr;
  mutable std::optional<double> detectedAt_;
  mutable bool detected_ = false;
  int sleepTimeout_ = kSystemSleep;
  std::vector<std::string> opened_;
  std::atomic<bool> quitRequested_{false};
};

}  // namespace engine
