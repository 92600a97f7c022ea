/*
 * Runs a program as a child process with its three standard streams on pipes, and returns its
 * output and exit status. One poll loop feeds the input and drains both outputs together, so a
 * child that fills one pipe while the parent is busy with another does not deadlock. The same loop
 * sends the optional signal and enforces the timeout. It ends when both outputs reach end of file,
 * and only then is the child reaped.
 */
#include "support/process.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <sstream>

namespace testing_support {

// A final newline adds no empty line: "a\nb\n" gives two lines.
std::vector<std::string> Finished::errLines() const {
  std::vector<std::string> lines;
  std::istringstream in(err);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

Finished run(const Launch& launch) {
  int in[2], out[2], err[2];
  if (pipe(in) != 0 || pipe(out) != 0 || pipe(err) != 0) std::abort();
  pid_t child = fork();
  if (child == 0) {
    dup2(in[0], 0);
    dup2(out[1], 1);
    dup2(err[1], 2);
    // The streams now live on 0, 1 and 2. A copy of `in[1]` left open here would keep the child
    // from ever seeing the end of its own input.
    for (int fd : {in[0], in[1], out[0], out[1], err[0], err[1]}) close(fd);
    for (const auto& [name, value] : launch.env) {
      if (value) {
        setenv(name.c_str(), value->c_str(), 1);
      } else {
        unsetenv(name.c_str());
      }
    }
    std::vector<char*> argv;
    // execv's C signature takes writable strings, though it only reads them.
    for (const std::string& arg : launch.args)
      argv.push_back(const_cast<char*>(arg.c_str()));  // NOLINT(cppcoreguidelines-pro-type-const-cast)
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    // Reached only when `execv` fails. `_exit` skips the exit handlers and buffered output copied
    // from the parent.
    _exit(127);
  }
  // While the parent held these write ends, its reads would never reach end of file.
  close(in[0]);
  close(out[1]);
  close(err[1]);

  using Clock = std::chrono::steady_clock;
  auto start = Clock::now();
  auto elapsed = [&] { return std::chrono::duration<double>(Clock::now() - start).count(); };
  size_t written = 0;
  if (launch.input.empty()) close(in[1]);
  fcntl(in[1], F_SETFL, O_NONBLOCK);
  bool signalled = launch.signal == 0;
  Finished finished;
  bool outOpen = true, errOpen = true, inOpen = !launch.input.empty();
  while (outOpen || errOpen) {
    // `poll` ignores a negative descriptor, which takes the input out once it is closed. The 20 ms
    // limit keeps the signal and timeout checks running while the child is silent.
    pollfd fds[3] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}, {inOpen ? in[1] : -1, POLLOUT, 0}};
    poll(fds, 3, 20);
    char buffer[4096];
    for (int i = 0; i < 2; ++i) {
      if (!(fds[i].revents & (POLLIN | POLLHUP))) continue;
      ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
      bool& open = i == 0 ? outOpen : errOpen;
      if (n <= 0) {
        open = false;
        fds[i].fd = -1;
      } else {
        (i == 0 ? finished.out : finished.err).append(buffer, static_cast<size_t>(n));
      }
    }
    if (inOpen && (fds[2].revents & (POLLOUT | POLLERR))) {
      ssize_t n = write(in[1], launch.input.data() + written, launch.input.size() - written);
      if (n > 0) written += static_cast<size_t>(n);
      if (n < 0 || written == launch.input.size()) {
        close(in[1]);
        inOpen = false;
      }
    }
    if (!signalled && elapsed() >= launch.signalAfter) {
      kill(child, launch.signal);
      signalled = true;
    }
    if (elapsed() > launch.timeout) kill(child, SIGKILL);
  }
  if (inOpen) close(in[1]);
  close(out[0]);
  close(err[0]);
  int status = 0;
  waitpid(child, &status, 0);
  // A child ended by SIGKILL gives 128 + 9 = 137.
  finished.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return finished;
}

}  // namespace testing_support
