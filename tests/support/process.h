#pragma once

#include <csignal>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace testing_support {

/// What a finished child process left behind.
struct Finished {
  int status = -1;  // the exit status, or 128 + the signal that ended it
  std::string out;
  std::string err;

  /// The lines of standard error.
  std::vector<std::string> errLines() const;
};

struct Launch {
  std::vector<std::string> args;  // the program first
  std::string input;              // written to standard input, which is then closed
  /// Variables to set (a value) or remove (nothing), over the test's own environment.
  std::vector<std::pair<std::string, std::optional<std::string>>> env;
  /// Sent once after `signalAfter` seconds, when not 0.
  int signal = 0;
  double signalAfter = 0;
  /// Killed after this long, and the test sees status 128 + SIGKILL.
  double timeout = 30;
};

Finished run(const Launch& launch);

}  // namespace testing_support
