#pragma once

namespace engine {

/// The bits of the drawing surface, asked for before the host creates it.
struct SurfaceAttributes {
  int red = 8;
  int green = 8;
  int blue = 8;
  int alpha = 8;
  int depth = 24;
  int stencil = 8;
  int samples = 0;  // multisampling; 0 is off
};

/// The game as a host sees it. A host (the desktop window, the driver, the phone's activity) owns
/// one and calls it on the frame-loop thread in this order: `surfaceAttributes`, then
/// `didFinishLaunching` once, then any number of `didEnterBackground` / `willEnterForeground`
/// pairs, and finally destroys it, which is the game's shutdown.
class Application {
 public:
  virtual ~Application() = default;

  virtual SurfaceAttributes surfaceAttributes() const = 0;
  /// The director exists and the surface is made; the game sets the frame loop up and runs its
  /// first scene. False ends the host.
  virtual bool didFinishLaunching() = 0;
  virtual void didEnterBackground() = 0;
  virtual void willEnterForeground() = 0;
};

}  // namespace engine
