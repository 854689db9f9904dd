#include "engine/device/device.h"

#include <fcntl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include <fmt/format.h>

#include "engine/core/world.h"
#include "engine/log/log.h"

extern char** environ;

namespace engine {

namespace {

struct CheckedUrl {
  std::string url;      // what goes to xdg-open, when accepted
  std::string refusal;  // why not, otherwise
};

// For log lines: an address from outside may carry a newline that would forge a second line.
std::string printable(const std::string& text) {
  std::string out = "\"";
  for (unsigned char c : text) {
    if (c < 0x20 || c == 0x7f || c == '"' || c == '\\')
      out += fmt::format("\\x{:02x}", c);
    else
      out += static_cast<char>(c);
  }
  return out + "\"";
}

std::string lowered(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return text;
}

std::string_view hostOf(std::string_view authority) {
  if (auto at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
  if (authority.starts_with('[')) {
    auto close = authority.find(']');
    return close == std::string_view::npos ? std::string_view() : authority.substr(1, close - 1);
  }
  return authority.substr(0, authority.find(':'));
}

CheckedUrl checkUrl(const std::string& url) {
  for (unsigned char c : url)
    if (c <= 0x20 || c == 0x7f) return {"", "it holds a space or a control character"};
  auto schemeEnd = url.find("://");
  if (schemeEnd == std::string::npos) return {"", "it is not an http or https address"};
  // Schemes are case-insensitive; lowering it spares xdg-open's handler lookup a surprise.
  std::string scheme = lowered(url.substr(0, schemeEnd));
  if (scheme != "http" && scheme != "https") return {"", "only http and https addresses open"};
  std::string_view rest = std::string_view(url).substr(schemeEnd + 3);
  if (hostOf(rest.substr(0, rest.find_first_of("/?#"))).empty()) return {"", "it names no host"};
  // Starting with the scheme also means the argument can never pass for an xdg-open option.
  return {scheme + url.substr(schemeEnd), ""};
}

bool isLinkLocal(const sockaddr* address) {
  if (address->sa_family == AF_INET) {
    auto ip = ntohl(reinterpret_cast<const sockaddr_in*>(address)->sin_addr.s_addr);
    return (ip & 0xffff0000u) == 0xa9fe0000u;  // 169.254/16
  }
  const auto* ip6 = reinterpret_cast<const sockaddr_in6*>(address);
  return IN6_IS_ADDR_LINKLOCAL(&ip6->sin6_addr);
}

}  // namespace

Device::Device(Log& log) : Device(log, &Device::spawnProgram, &Device::pollProgram) {}

Device::Device(Log& log, Spawner spawner, Waiter waiter)
    : log_(log), spawner_(std::move(spawner)), waiter_(std::move(waiter)) {}

// A phone hears of its network coming and going rather than asking each time; a second's delay
// in noticing is what the game would see there too.
bool Device::networkReachable() const {
  if (forcedNetwork_) return *forcedNetwork_;
  double now = clock_ ? clock_->unscaledTime : 0;
  if (!detectedAt_ || now < *detectedAt_ || now - *detectedAt_ >= kNetworkRecheck) {
    detected_ = detector_ ? detector_() : detectNetwork();
    detectedAt_ = now;
  }
  return detected_;
}

void Device::forceNetwork(std::optional<bool> reachable) {
  forcedNetwork_ = reachable;
}

bool Device::countsAsNetwork(unsigned int flags, const sockaddr* address) {
  constexpr unsigned int kUp = IFF_UP | IFF_RUNNING;
  if ((flags & kUp) != kUp || (flags & IFF_LOOPBACK) != 0 || address == nullptr) return false;
  if (address->sa_family != AF_INET && address->sa_family != AF_INET6) return false;
  // Every interface that is up gets a link-local address by itself, cable or not; it reaches
  // nothing beyond the next machine, so it is no network for the game's purposes.
  return !isLinkLocal(address);
}

bool Device::detectNetwork() const {
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) {
    log_.errorf("device: cannot list the network interfaces: {}", std::strerror(errno));
    return false;
  }
  bool found = false;
  for (const ifaddrs* it = list; it && !found; it = it->ifa_next)
    found = countsAsNetwork(it->ifa_flags, it->ifa_addr);
  freeifaddrs(list);
  return found;
}

void Device::setSleepTimeout(int seconds) {
  if (seconds <= 0 && seconds != kNeverSleep && seconds != kSystemSleep) {
    log_.errorf("device: {} is no screen sleep time-out; keeping {}", seconds, sleepTimeout_);
    return;
  }
  sleepTimeout_ = seconds;
}

bool Device::openUrl(const std::string& url) {
  CheckedUrl checked = checkUrl(url);
  if (checked.url.empty()) {
    log_.errorf("device: refused to open {}: {}", printable(url), checked.refusal);
    return false;
  }
  opened_.push_back(checked.url);
  long child = spawner_ ? spawner_({"xdg-open", checked.url}) : -ENOENT;
  if (child == -ENOENT) {
    log_.errorf("device: cannot open {}: xdg-open is not installed (the xdg-utils package has it)",
                printable(checked.url));
    noticesDue_.push_back(kNoBrowserNotice);
    return false;
  }
  if (child <= 0) {
    log_.errorf("device: could not start xdg-open for {}: {}", printable(checked.url),
                std::strerror(static_cast<int>(-child)));
    noticesDue_.push_back(kOpenFailedNotice);
    return false;
  }
  pending_.push_back({child, checked.url});
  log_.infof("device: opened {}", printable(checked.url));
  return true;
}

void Device::onInput(World& world) {
  clock_ = &world.clock();
  if (!waiter_) return;
  std::erase_if(pending_, [this](const PendingOpen& open) {
    std::optional<int> exitCode = waiter_(open.child);
    if (exitCode) reportOpenEnded(open, *exitCode);
    return exitCode.has_value();
  });
}

std::vector<std::string> Device::takeNotices() {
  return std::exchange(noticesDue_, {});
}

void Device::reportOpenEnded(const PendingOpen& open, int exitCode) {
  if (exitCode == 0) return;
  // xdg-open's own exit codes: 3 when it found no program for the address, 4 when the one it
  // found failed.
  if (exitCode == 3) {
    log_.errorf(
        "device: could not open {}: no web browser or other program for it is installed "
        "(xdg-open exit 3)",
        printable(open.url));
    noticesDue_.push_back(kNoBrowserNotice);
    return;
  }
  log_.errorf("device: could not open {}: xdg-open exit {}", printable(open.url), exitCode);
  noticesDue_.push_back(kOpenFailedNotice);
}

void Device::requestQuit() {
  if (!quitRequested_.exchange(true)) log_.info("device: quit requested");
}

void Device::forgetSession() {
  opened_.clear();
  // A browser still starting belongs to no session; it is still waited for, so none is left a
  // zombie, but what it says no longer reaches the player.
  noticesDue_.clear();
  quitRequested_ = false;
  detectedAt_.reset();
}

long Device::spawnProgram(const std::vector<std::string>& argv) {
  if (argv.empty()) return -EINVAL;
  std::vector<char*> args;
  args.reserve(argv.size() + 1);
  for (const std::string& arg : argv)
    args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);

  // The child must not read the game's terminal or scenario input, nor fill the terminal with
  // its own lines (xdg-open lists every browser it did not find); the log says what became of it.
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  // A session of its own: a text-mode browser cannot take over the terminal the game was started
  // from, and the player's Ctrl-C in it does not close the browser too.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
  pid_t pid = 0;
  int rc = posix_spawnp(&pid, args[0], &actions, &attributes, args.data(), environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  return rc == 0 ? static_cast<long>(pid) : -static_cast<long>(rc);
}

std::optional<int> Device::pollProgram(long child) {
  int status = 0;
  pid_t done = waitpid(static_cast<pid_t>(child), &status, WNOHANG);
  if (done == 0 || (done < 0 && errno == EINTR)) return std::nullopt;
  // Gone without a word (reaped elsewhere): nothing is known against it.
  if (done < 0) return 0;
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  return 128 + (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
}

}  // namespace engine
