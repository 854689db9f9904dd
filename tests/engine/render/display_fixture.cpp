#include "display_fixture.h"

#include <csignal>
#include <cstdlib>
#include <string>

#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <SDL2/SDL.h>

namespace render_test {

namespace {

pid_t xvfbPid = 0;

void stopXvfb() {
  if (xvfbPid > 0) {
    kill(xvfbPid, SIGTERM);
    waitpid(xvfbPid, nullptr, 0);
    xvfbPid = 0;
  }
}

bool displayAnswers() {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return true;
}

// Xvfb picks a free display number itself and writes it to the pipe once it is ready.
bool startXvfb(std::string& why) {
  int fds[2];
  if (pipe(fds) != 0) {
    why = "cannot make a pipe for Xvfb";
    return false;
  }
  pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    // A test that crashes must not leave its X server behind.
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
    return false;
  }
  xvfbPid = pid;
  std::atexit(stopXvfb);
  pollfd p{fds[0], POLLIN, 0};
  std::string number;
  char c;
  while (poll(&p, 1, 10000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n')
    number += c;
  close(fds[0]);
  if (number.empty()) {
    why = "Xvfb did not come up (is it installed?)";
    stopXvfb();
    return false;
  }
  setenv("DISPLAY", (":" + number).c_str(), 1);
  return true;
}

}  // namespace

bool TestDisplay::ensure(std::string& why) {
  static int state = 0;  // 0 unknown, 1 up, -1 none
  static std::string reason;
  if (state == 0) {
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
    setenv("SDL_VIDEODRIVER", "x11", 0);
    const char* d = std::getenv("DISPLAY");
    bool up = d && *d && displayAnswers();
    if (!up) up = startXvfb(reason) && displayAnswers();
    if (!up && reason.empty()) reason = std::string("no X display: ") + SDL_GetError();
    state = up ? 1 : -1;
  }
  why = reason;
  return state == 1;
}

}  // namespace render_test
