#include "host/desktop.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/base/log.h"
#include "engine/scene/director.h"
#include "host/start_error.h"

namespace host {
namespace {

constexpr double kFramesPerSecond = 60;
constexpr float kDesignWidth = 800;
/// The share of the display's usable area that the window may take at start.
constexpr double kDisplayShare = 0.9;
/// How long to sleep on the event queue while minimised, in milliseconds.
constexpr int kMinimisedWaitMs = 250;

/// The window's first size in screen coordinates: the game's size, shrunk to fit the display.
void fittedSize(ScreenSize game, int& width, int& height) {
  SDL_Rect usable{0, 0, game.width, game.height};
  SDL_GetDisplayUsableBounds(0, &usable);
  double scale =
      std::min({1.0, kDisplayShare * usable.w / game.width, kDisplayShare * usable.h / game.height});
  width = std::max(1, static_cast<int>(std::lround(game.width * scale)));
  height = std::max(1, static_cast<int>(std::lround(game.height * scale)));
}

}  // namespace

Desktop::Desktop(const Options& options, std::unique_ptr<engine::Application> app)
    : options_(options), app_(std::move(app)), pacer_(kFramesPerSecond) {}

Desktop::~Desktop() {
  app_.reset();
  engine::Director::instance().reset();
  window_.reset();
  SDL_Quit();
}

void Desktop::openWindow() {
  // Without a display SDL would fall back on its off-screen driver and run a window nobody sees.
  if (!std::getenv("SDL_VIDEODRIVER") && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
    throw StartError("cannot open a window: no display (neither DISPLAY nor WAYLAND_DISPLAY is set).");
  }
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    throw StartError(std::string("cannot open a window: no display (") + SDL_GetError() + ").");
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    engine::log::info("No sound device ({}); playing without sound.", SDL_GetError());
  }
  int width = 0, height = 0;
  fittedSize(options_.size, width, height);
  window_ = std::make_unique<GlWindow>(GlWindow::Spec{.title = "Quintaro",
                                                      .width = width,
                                                      .height = height,
                                                      .shown = true,
                                                      .surface = app_->surfaceAttributes()});
  bool vsync = window_->enableVsync();
  engine::log::detail("Window {}x{} on the {} driver, vsync {}.", width, height, SDL_GetCurrentVideoDriver(),
                      vsync ? "on" : "off");
  layout();
}

void Desktop::layout() {
  window_->drawableSize(drawableWidth_, drawableHeight_);
  box_ = Letterbox::fit(drawableWidth_, drawableHeight_, options_.size);
  // The frame keeps the game's aspect exactly, so the visible size never changes with the window.
  float width = static_cast<float>(box_.width);
  engine::Director::instance().setFrameSize(
      {width, width * static_cast<float>(options_.size.height) / static_cast<float>(options_.size.width)});
}

int Desktop::run() {
  openWindow();
  if (!app_->didFinishLaunching()) throw StartError("the game could not finish launching.");
  pacer_.restart();
  while (!quitting_) {
    SDL_Event event;
    if (minimised_ && SDL_WaitEventTimeout(&event, kMinimisedWaitMs)) handle(event);
    while (SDL_PollEvent(&event)) handle(event);
    if (quitting_ || minimised_) continue;
    frame();
    pacer_.waitForNextFrame();
  }
  toBackground();
  return 0;
}

void Desktop::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      quitting_ = true;
      break;
    case SDL_WINDOWEVENT: {
      if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) layout();
      bool minimised = (SDL_GetWindowFlags(window_->sdl()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
      if (minimised == minimised_) break;
      minimised_ = minimised;
      if (minimised_) {
        toBackground();
      } else {
        toForeground();
        pacer_.restart();
      }
      break;
    }
    default:
      break;
  }
}

void Desktop::frame() {
  // The bars: the whole window black, then the game inside its box only.
  glDisable(GL_SCISSOR_TEST);
  glViewport(0, 0, drawableWidth_, drawableHeight_);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  int bottom = drawableHeight_ - box_.y - box_.height;
  glViewport(box_.x, bottom, box_.width, box_.height);
  glScissor(box_.x, bottom, box_.width, box_.height);
  glEnable(GL_SCISSOR_TEST);
  engine::Director::instance().tick(pacer_.step());
  glDisable(GL_SCISSOR_TEST);
  window_->swap();
}

void Desktop::toBackground() {
  if (inBackground_) return;
  inBackground_ = true;
  app_->didEnterBackground();
}

void Desktop::toForeground() {
  if (!inBackground_) return;
  inBackground_ = false;
  app_->willEnterForeground();
}

}  // namespace host
