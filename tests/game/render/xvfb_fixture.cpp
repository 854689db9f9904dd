#include "game/render/xvfb_fixture.h"

#include <csignal>
#include <cstdlib>

#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace render_test {

namespace {

pid_t serverPid = 0;

void stopServer() {
  if (serverPid > 0) {
    kill(serverPid, SIGTERM);
    waitpid(serverPid, nullptr, 0);
    serverPid = 0;
  }
}

// Xvfb chooses a free display number itself and writes it to the pipe once it takes clients.
std::string startXvfb(std::string& why) {
  int fds[2];
  if (pipe(fds) != 0) {
    why = "cannot make a pipe for Xvfb";
    return {};
  }
  pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    // The server goes with the test binary, even one that crashes.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    std::string fd = std::to_string(fds[1]);
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x720x24", "-noreset",
           "-nolisten", "tcp", static_cast<char*>(nullptr));
    _exit(127);
  }
  close(fds[1]);
  if (pid < 0) {
    close(fds[0]);
    why = "cannot fork for Xvfb";
    return {};
  }
  serverPid = pid;
  std::atexit(stopServer);
  pollfd p{fds[0], POLLIN, 0};
  std::string number;
  char c;
  while (poll(&p, 1, 10000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n')
    number += c;
  close(fds[0]);
  if (number.empty()) {
    why = "Xvfb did not come up (install it with scripts/install-deps)";
    stopServer();
    return {};
  }
  return ":" + number;
}

}  // namespace

std::string XvfbDisplay::ensure(std::string& why) {
  static bool tried = false;
  static std::string display;
  static std::string reason;
  if (!tried) {
    tried = true;
    display = startXvfb(reason);
    const char* own = std::getenv("DISPLAY");
    if (display.empty() && own && *own) display = own;
  }
  why = reason;
  return display;
}

}  // namespace render_test
