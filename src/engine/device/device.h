// What the game asks of the machine it runs on: whether there is a network, how long the screen
// may sit idle before it sleeps, opening an outside web address in the player's browser, and
// quitting. Depends on POSIX (getifaddrs, posix_spawnp) and the Log.
#pragma once

#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <vector>

struct sockaddr;

namespace engine {

class Log;

class Device {
 public:
  // Starts ARGV (argv[0] looked up on PATH) without waiting for it; true when it started.
  using Spawner = std::function<bool(const std::vector<std::string>& argv)>;

  static constexpr int kNeverSleep = -1;
  // Leave the screen to the desktop's own power settings; what the game starts with.
  static constexpr int kSystemSleep = -2;

  explicit Device(Log& log);
  // Tests give a spawner that records what would be started instead of starting it.
  Device(Log& log, Spawner spawner);

  bool networkReachable() const;
  // A value pins the answer (--offline, the scenario driver); nullopt goes back to detecting.
  void forceNetwork(std::optional<bool> reachable);

  // Seconds of idling before the screen may sleep, or one of the two constants above. Only kept
  // here; the window layer applies it.
  void setSleepTimeout(int seconds);
  int sleepTimeout() const { return sleepTimeout_; }

  // Opens an http or https address in the player's browser through xdg-open. Anything else is
  // refused with an error line and false.
  bool openUrl(const std::string& url);
  // Every address handed on to the browser since the start or the last forgetSession, in order.
  const std::vector<std::string>& openedUrls() const { return opened_; }
  // Scripted play records what would be started instead of starting it.
  void setSpawner(Spawner spawner) { spawner_ = std::move(spawner); }

  void requestQuit();
  bool quitRequested() const { return quitRequested_.load(); }
  // A fresh start in the same process (a scenario's `launch`): no address opened, no quit asked.
  void forgetSession();

  // Whether an interface with these flags and this address gives the machine a network.
  static bool countsAsNetwork(unsigned int flags, const sockaddr* address);
  // The real spawner: posix_spawnp, no shell, the child reaped in the background.
  static bool spawnProgram(const std::vector<std::string>& argv);

 private:
  bool detectNetwork() const;

  Log& log_;
  Spawner spawner_;
  std::optional<bool> forcedNetwork_;
  int sleepTimeout_ = kSystemSleep;
  std::vector<std::string> opened_;
  std::atomic<bool> quitRequested_{false};
};

}  // namespace engine
