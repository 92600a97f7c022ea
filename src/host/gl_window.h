#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/base/application.h"

namespace host {

/// A window with an OpenGL ES 2 context made to the game's surface attributes. The desktop game
/// shows it; the driver keeps it hidden on SDL's off-screen driver and reads its pixels back. SDL's
/// video must be initialised first. Throws StartError when the window or the context cannot be made.
class GlWindow {
 public:
  struct Options {
    std::string title;
    int width = 0;  // in screen coordinates
    int height = 0;
    bool shown = true;
    engine::SurfaceAttributes surface;
  };

  explicit GlWindow(const Options& options);
  ~GlWindow();
  GlWindow(const GlWindow&) = delete;
  GlWindow& operator=(const GlWindow&) = delete;

  SDL_Window* sdl() const { return window_; }
  /// The window's size in pixels, larger than its size in screen coordinates on HiDPI screens.
  void drawableSize(int& width, int& height) const;
  /// Asks for vertical sync; false when the driver has none.
  bool enableVsync();
  void swap();

 private:
  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
};

}  // namespace host
