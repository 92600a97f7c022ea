#pragma once

#include <string>
#include <variant>

#include "host/screen_size.h"

namespace host {

/// What the command line asks of the desktop game.
struct Options {
  ScreenSize size;
  std::string save;
  bool verbose = false;
};

/// The command line's verdict when the game should not start: help and the version go to standard
/// output with status 0; a mistake is one sentence for standard error and a non-zero status.
struct Exit {
  int status = 0;
  std::string out;
  std::string error;
};

std::variant<Options, Exit> parseOptions(int argc, const char* const* argv);

}  // namespace host
