#pragma once

#include "engine/base/application.h"

namespace quintaro {

/// The game's application object: what the host calls at launch and on trips to the background and
/// back. It keeps no state of its own; what it starts lives in the engine and the game's services.
class App : public engine::Application {
 public:
  /// The shutdown: tells the Java side when the lives will be full, stops the play-time counters and
  /// saves the clock.
  ~App() override;

  engine::SurfaceAttributes surfaceAttributes() const override;
  bool didFinishLaunching() override;
  void didEnterBackground() override;
  void willEnterForeground() override;
};

}  // namespace quintaro
