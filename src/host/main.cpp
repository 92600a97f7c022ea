/*
 * Parses the command line, checks the save folder, starts the Java side and runs the desktop game.
 * A command line that asks for an exit returns early with its own status; exceptions from the
 * later steps become one line on standard error and status 1.
 */
#include <cstdio>
#include <exception>
#include <variant>

#include "engine/assets/asset_error.h"
#include "engine/base/log.h"
#include "host/desktop.h"
#include "host/java_side.h"
#include "host/options.h"
#include "host/paths.h"
#include "host/start_error.h"

int main(int argc, char** argv) {
  auto parsed = host::parseOptions(argc, argv);
  if (const auto* exit = std::get_if<host::Exit>(&parsed)) {
    std::fputs(exit->out.c_str(), stdout);
    if (!exit->error.empty()) std::fprintf(stderr, "%s\n", exit->error.c_str());
    return exit->status;
  }
  try {
    const auto& options = std::get<host::Options>(parsed);
    engine::log::setVerbose(options.verbose);
    if (auto problem = host::paths::checkWritableFolder(options.save)) throw host::StartError(*problem + ".");
    // Locals are destroyed in reverse order, so declaring this before desktop keeps the VM alive
    // through the application's shutdown, also when an exception unwinds.
    host::JavaSide java;
    host::Desktop desktop(options, java.application());
    return desktop.run();
  } catch (const host::StartError& error) {
    std::fprintf(stderr, "quintaro: %s\n", error.what());
  } catch (const engine::AssetError& error) {
    std::fprintf(stderr, "quintaro: cannot use the asset %s.\n", error.what());
  } catch (const std::exception& error) {
    std::fprintf(stderr, "quintaro: stopped: %s.\n", error.what());
  }
  return 1;
}
