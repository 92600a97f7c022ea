/*
 * Turns the command line into either the Options to start with or an Exit holding the text and
 * status to end with. Nothing is printed here; that is left to the caller. CLI11 reports help,
 * version and mistakes by throwing, and each of these is caught and returned as an Exit.
 */
#include "host/options.h"

#include <CLI/CLI.hpp>

#include "host/paths.h"

namespace host {
namespace {

constexpr int kUsageStatus = 2;

}  // namespace

std::variant<Options, Exit> parseOptions(int argc, const char* const* argv) {
  Options options;
  std::string size;
  CLI::App cli("Quintaro, a bubble shooter.", "quintaro");
  cli.set_version_flag("--version", std::string("quintaro ") + QUINTARO_VERSION);
  cli.add_option("--size", size, "The screen in pixels, WIDTHxHEIGHT (default 800x1280)");
  cli.add_option("--save", options.save, "The save file (default " + paths::defaultSave() + ")");
  cli.add_flag("--verbose", options.verbose, "Log more");
  try {
    // CallForHelp and CallForVersion derive from ParseError, so their handlers must stay ahead of
    // its own, or --help would end with status 2.
    cli.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    return Exit{.status = 0, .out = cli.help(), .error = {}};
  } catch (const CLI::CallForVersion& version) {
    return Exit{.status = 0, .out = std::string(version.what()) + "\n", .error = {}};
  } catch (const CLI::ParseError& error) {
    return Exit{.status = kUsageStatus,
                .out = {},
                .error = std::string("quintaro: ") + error.what() + " (see quintaro --help)."};
  }
  // An empty text, as when --size is not given, keeps the default size.
  if (!size.empty()) {
    auto parsed = parseScreenSize(size);
    if (!parsed) {
      return Exit{
          .status = kUsageStatus,
          .out = {},
          .error = "quintaro: --size takes the screen in pixels as WIDTHxHEIGHT, like 800x1280, not '" +
                   size + "'."};
    }
    options.size = *parsed;
  }
  // Keeps the path from staying empty, which a Session would take as a request to hold the values
  // in memory.
  if (options.save.empty()) options.save = paths::defaultSave();
  return options;
}

}  // namespace host
