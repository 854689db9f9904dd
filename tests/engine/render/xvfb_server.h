// Starts a private Xvfb for a test binary that needs an X display, and stops it when the binary
// exits (or dies: the server goes with it). Shared by the engine's and the game's window tests.
#pragma once

#include <csignal>
#include <cstdlib>
#include <string>

#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace render_test {

namespace xvfb_detail {

inline pid_t serverPid = 0;

inline void stopServer() {
  if (serverPid > 0) {
    kill(serverPid, SIGTERM);
    waitpid(serverPid, nullptr, 0);
    serverPid = 0;
  }
}

}  // namespace xvfb_detail

// The new display's name (":N"), or empty with the reason in `why`. Xvfb chooses a free display
// number itself and writes it to the pipe once it takes clients.
inline std::string startXvfb(std::string& why) {
  int fds[2];
  if (pipe(fds) != 0) {
    why = "cannot make a pipe for Xvfb";
    return {};
  }
  pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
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
  xvfb_detail::serverPid = pid;
  std::atexit(xvfb_detail::stopServer);
  pollfd p{fds[0], POLLIN, 0};
  std::string number;
  char c;
  while (poll(&p, 1, 10000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n')
    number += c;
  close(fds[0]);
  if (number.empty()) {
    why = "Xvfb did not come up (install it with scripts/install-deps)";
    xvfb_detail::stopServer();
    return {};
  }
  return ":" + number;
}

}  // namespace render_test
