#pragma once

#include <memory>

#include "engine/base/application.h"
#include "engine/render/gles_backend.h"
#include "host/frame_pacer.h"
#include "host/frame_target.h"
#include "host/gl_window.h"
#include "host/letterbox.h"
#include "host/options.h"
#include "host/session.h"

namespace host {

/// The game in a desktop window: SDL's events become the game's life cycle, the mouse is the
/// finger and Escape the back key. The window keeps the game's aspect with bars when resized and
/// draws at the full pixel density of the screen. Minimising is going to the background; closing
/// the window, SIGINT and SIGTERM go to the background and then shut down.
class Desktop {
 public:
  /// Finds the display, then opens the save and the sound; throws StartError when there is no
  /// display or the save cannot be used.
  Desktop(const Options& options, std::unique_ptr<engine::Application> app);
  ~Desktop();
  Desktop(const Desktop&) = delete;
  Desktop& operator=(const Desktop&) = delete;

  /// Runs until the player quits; throws StartError when there is no OpenGL ES 2.
  int run();

 private:
  void openWindow();
  void handle(const SDL_Event& event);
  void handleMouse(const SDL_Event& event);
  void layout();
  void frame();

  Options options_;
  std::unique_ptr<Session> session_;
  std::unique_ptr<GlWindow> window_;
  std::unique_ptr<engine::GlesBackend> backend_;
  std::unique_ptr<FrameTarget> target_;
  Letterbox box_;
  int drawableWidth_ = 0, drawableHeight_ = 0;
  FramePacer pacer_;
  bool minimised_ = false;
  bool pressing_ = false;
  bool quitting_ = false;
};

}  // namespace host
