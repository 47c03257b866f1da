// Runs a program with an empty environment and prints its peak resident memory in KiB on
// standard error.
//
// The kernel keeps the high-water mark of the process from before its exec, so the measuring
// process must itself be tiny: this one is linked statically and touches next to nothing.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fputs("usage: peak_rss program [arguments...] < input\n", stderr);
    return 2;
  }
  const pid_t child = fork();
  if (child == 0) {
    char* no_environment[] = {nullptr};
    execve(argv[1], argv + 1, no_environment);
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  if (child < 0 || wait4(child, &status, 0, &usage) != child) return 2;
  std::fprintf(stderr, "%ld\n", usage.ru_maxrss);  // standard output is the program's
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? 0 : 1;
}
