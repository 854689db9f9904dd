// Runs a piece of a test as a player who does not own the files the test made. The tests run as
// root on the build machines, and root writes through any file mode, so a forked child gives up
// root for the "nobody" account first; run as anyone else, the file modes alone do the job.
// The child's answer comes back as text, since gtest's checks cannot cross the fork.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

namespace engine::test_support {

constexpr uid_t kNobody = 65534;

// BODY's text, or a line starting with "child:" that says how the child failed.
inline std::string asOtherPlayer(const std::function<std::string()>& body) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return "child: no pipe";
  pid_t child = fork();
  if (child < 0) return "child: no fork";
  if (child == 0) {
    close(pipeEnds[0]);
    if (geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) _exit(5);
    std::string answer = body();
    ssize_t wrote = write(pipeEnds[1], answer.data(), answer.size());
    _exit(wrote == static_cast<ssize_t>(answer.size()) ? 0 : 6);
  }
  close(pipeEnds[1]);
  std::string answer;
  char chunk[512];
  ssize_t got = 0;
  while ((got = read(pipeEnds[0], chunk, sizeof chunk)) > 0)
    answer.append(chunk, static_cast<std::size_t>(got));
  close(pipeEnds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    return "child: ended with status " + std::to_string(status);
  return answer;
}

}  // namespace engine::test_support
