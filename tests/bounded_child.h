// RunInChild: runs a piece of a test in a child process of its own, for
// what may hang (a pipe or a lock in the way), what prints on standard error
// and what must run as another user or in another environment.
//
// The child runs `work` and sends back the text it returns; its standard
// error goes to the parent too. The parent waits for both at most `limit`,
// then kills the child. `finished` is true when the child ended by itself,
// with status 0, before that. Assertions inside `work` are not seen by the
// test: `work` reports what it saw and the test checks that.
#pragma once

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <string>

namespace vorn::testing {

struct ChildOutcome {
  bool finished = false;
  std::string report;  // what `work` returned
  std::string errors;  // what the child printed on standard error
};

inline ChildOutcome RunInChild(const std::function<std::string()>& work,
                               std::chrono::milliseconds limit = std::chrono::seconds(10)) {
  ChildOutcome outcome;
  int report[2];
  int errors[2];
  if (pipe(report) != 0) return outcome;
  if (pipe(errors) != 0) {
    close(report[0]);
    close(report[1]);
    return outcome;
  }
  const pid_t child = fork();
  if (child == 0) {
    close(report[0]);
    close(errors[0]);
    dup2(errors[1], STDERR_FILENO);
    const std::string text = work();
    const bool sent = write(report[1], text.data(), text.size()) == ssize_t(text.size());
    _exit(sent ? 0 : 5);
  }
  close(report[1]);
  close(errors[1]);
  const auto deadline = std::chrono::steady_clock::now() + limit;
  pollfd open_ends[2] = {{report[0], POLLIN, 0}, {errors[0], POLLIN, 0}};
  std::string* into[2] = {&outcome.report, &outcome.errors};
  bool timed_out = false;
  while (child > 0 && (open_ends[0].fd >= 0 || open_ends[1].fd >= 0)) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0 || poll(open_ends, 2, int(left.count())) <= 0) {
      timed_out = true;
      break;
    }
    for (int i = 0; i < 2; ++i) {
      if (open_ends[i].fd < 0 || open_ends[i].revents == 0) continue;
      char buffer[4096];
      const ssize_t n = read(open_ends[i].fd, buffer, sizeof buffer);
      if (n > 0) {
        into[i]->append(buffer, size_t(n));
      } else {
        close(open_ends[i].fd);
        open_ends[i].fd = -1;
      }
    }
  }
  for (const pollfd& end : open_ends) {
    if (end.fd >= 0) close(end.fd);
  }
  if (child <= 0) return outcome;
  if (timed_out) kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  outcome.finished = !timed_out && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return outcome;
}

}  // namespace vorn::testing
