/*
 * Turns the command line into `drive::Options`, then feeds standard input to one `Driver`, line by
 * line. Answers and the help text go to standard output, while `fail` writes its sentence to
 * standard error, so a script can parse the answers alone. The exit status is 0 for help or when
 * every command was ok, 2 for a bad command line, and 1 for a command that was not ok or a failed
 * start.
 */
#include <CLI/CLI.hpp>
#include <cstdio>
#include <exception>
#include <iostream>
#include <optional>
#include <string>

#include "core/app/app.h"
#include "drive/driver.h"
#include "host/paths.h"
#include "host/start_error.h"

namespace {

constexpr int kUsageStatus = 2;

int fail(const std::string& sentence, int status = 1) {
  std::fprintf(stderr, "quintaro-drive: %s\n", sentence.c_str());
  return status;
}

/// Reads the command line into `options`; an exit status when the program stops there.
std::optional<int> readCommandLine(int argc, char** argv, drive::Options& options) {
  std::string size, clock;
  uint32_t seed = 0;
  CLI::App cli("Runs Quintaro without a window, one command a line, each answered with a line of JSON.",
               "quintaro-drive");
  cli.add_option("--save", options.save, "The save file (default: in memory)");
  auto* seedOption =
      cli.add_option("--seed", seed, "Seeds the random numbers (default: a fresh seed, logged)");
  cli.add_option("--size", size, "The screen in pixels, WIDTHxHEIGHT (default 800x1280)");
  cli.add_option("--clock", clock, "The local time at launch, like 2026-01-31T10:00:00 (default: now)");
  cli.add_option("--assets", options.assets, "A folder searched before the baked assets");
  cli.add_flag("--render", options.render, "Draw off screen, for screenshots");
  try {
    // `CallForHelp` is itself a `ParseError`, so it has to be caught first; otherwise `--help`
    // would end with the usage status.
    cli.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    std::fputs(cli.help().c_str(), stdout);
    return 0;
  } catch (const CLI::ParseError& error) {
    return fail(std::string(error.what()) + " (see quintaro-drive --help).", kUsageStatus);
  }
  // Tests whether the option was given, not its value: `--seed 0` is a real seed, and no `--seed`
  // leaves `options.seed` empty.
  if (*seedOption) options.seed = seed;
  if (!size.empty()) {
    auto parsed = host::parseScreenSize(size);
    if (!parsed)
      return fail("--size takes the screen in pixels as WIDTHxHEIGHT, not '" + size + "'.", kUsageStatus);
    options.size = *parsed;
  }
  if (!clock.empty()) {
    options.clockMicros = drive::parseLocalTime(clock);
    if (!options.clockMicros) {
      return fail("--clock takes a local time like 2026-01-31T10:00:00, not '" + clock + "'.", kUsageStatus);
    }
  }
  options.bakedAssets = {host::paths::bakedAssets()};
  return std::nullopt;
}

/// Answers each line of standard input with a line of JSON, until the input ends or the game breaks.
int serve(const drive::Options& options) {
  try {
    if (!options.save.empty()) {
      if (auto problem = host::paths::checkWritableFolder(options.save)) return fail(*problem + ".");
    }
    drive::Driver driver(options, std::make_unique<quintaro::App>());
    // `broken()` is asked before the read, so no further line is taken from the input once the
    // game has failed.
    for (std::string line; !driver.broken() && std::getline(std::cin, line);) {
      drive::Answer answer = driver.run(line);
      if (answer.empty()) continue;
      std::fputs((answer.dump() + "\n").c_str(), stdout);
      // Through a pipe, stdout is usually buffered in blocks; without the flush, a script that
      // awaits each answer before sending its next command would hang.
      std::fflush(stdout);
    }
    return driver.allOk() ? 0 : 1;
  } catch (const host::StartError& error) {
    return fail(error.what());
  }
}

}  // namespace

int main(int argc, char** argv) {
  try {
    drive::Options options;
    if (std::optional<int> status = readCommandLine(argc, argv, options)) return *status;
    return serve(options);
  } catch (const std::exception& error) {
    return fail(std::string("stopped: ") + error.what() + ".");
  }
}
