#pragma once

#include <memory>

#include "engine/base/application.h"

namespace quintaro {

/// The native entry, run when the Java side loads the core: makes the game's one application object.
/// Run again, it makes a new one and then destroys the older, whose shutdown runs.
void nativeEntry();

/// Hands the application object that the entry made over to the host that runs it; null when the
/// entry has not run since the last hand-over.
std::unique_ptr<engine::Application> takeApplication();

}  // namespace quintaro
