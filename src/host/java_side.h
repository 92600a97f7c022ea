#pragma once

#include <memory>

#include "engine/base/application.h"
#include "engine/java/embedded_jvm.h"

namespace host {

/// The Java side of the desktop game: a JVM in the process running our PellorinSdk (from the jar
/// beside the executable), whose class loads the core, so that the core's load hook makes the
/// application object and points the game's Java calls at this VM. When no JVM can start, the game
/// says so in one line and runs with every Java method missing.
///
/// Lifetime: outlives the application object, whose shutdown still calls Java.
class JavaSide {
 public:
  JavaSide();
  /// Takes the game's Java calls back from the VM, then ends the VM.
  ~JavaSide();
  JavaSide(const JavaSide&) = delete;
  JavaSide& operator=(const JavaSide&) = delete;

  bool running() const { return jvm_ != nullptr; }
  /// The application object that the core's load hook made, or (without Java) one from the native
  /// entry.
  std::unique_ptr<engine::Application> application();

 private:
  std::unique_ptr<engine::java::EmbeddedJvm> jvm_;
};

}  // namespace host
