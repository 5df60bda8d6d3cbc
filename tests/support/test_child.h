#pragma once
// Runs a test body in a child process, for tests that end a program mid-way.
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

namespace hqz::test {

// Answers Body's result as the child's exit code (98 when it raised, -1 when
// the child did not exit). The child ends with _exit, so nothing of it is
// cleaned up, as a crash would not clean up either.
inline int InChild(const std::function<int()>& body) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    int code = 99;
    try {
      code = body();
    } catch (...) {
      code = 98;
    }
    ::_exit(code);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace hqz::test
