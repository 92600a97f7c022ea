#include "host/desktop.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/ui/design_size.h"
#include "engine/base/log.h"
#include "engine/input/dispatcher.h"
#include "engine/scene/director.h"
#include "host/paths.h"
#include "host/start_error.h"

namespace host {
namespace {

/// The frame rate until the game chooses its own at launch.
constexpr double kFramesPerSecond = 60;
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
    : options_(options), pacer_(kFramesPerSecond) {
  // Without a display SDL would fall back on its off-screen driver and run a window nobody sees.
  if (!std::getenv("SDL_VIDEODRIVER") && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
    throw StartError("cannot open a window: no display (neither DISPLAY nor WAYLAND_DISPLAY is set).");
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    throw StartError(std::string("cannot open a window: no display (") + SDL_GetError() + ").");
  }
  // Ahead of the window, so that a second game on the same save stops before it shows.
  session_ = std::make_unique<Session>(
      Session::Setup{.save = options.save, .assetRoots = {paths::bakedAssets()}}, std::move(app));
}

Desktop::~Desktop() {
  // The session lets go of its textures while the backend and the context are still there.
  session_.reset();
  target_.reset();
  backend_.reset();
  window_.reset();
  SDL_Quit();
}

void Desktop::openWindow() {
  int width = 0, height = 0;
  fittedSize(options_.size, width, height);
  window_ = std::make_unique<GlWindow>(GlWindow::Options{.title = "Quintaro",
                                                         .width = width,
                                                         .height = height,
                                                         .shown = true,
                                                         .surface = session_->app().surfaceAttributes()});
  bool vsync = window_->enableVsync();
  engine::log::detail("Window {}x{} on the {} driver, vsync {}.", width, height, SDL_GetCurrentVideoDriver(),
                      vsync ? "on" : "off");
  target_ = std::make_unique<FrameTarget>();
  layout();
  backend_ = std::make_unique<engine::GlesBackend>(box_.width, box_.height);
  engine::Director::instance().setBackend(backend_.get());
}

void Desktop::layout() {
  window_->drawableSize(drawableWidth_, drawableHeight_);
  box_ = Letterbox::fit(drawableWidth_, drawableHeight_, options_.size);
  box_.width = std::max(box_.width, 1);
  box_.height = std::max(box_.height, 1);
  target_->resize(box_.width, box_.height);
  if (backend_) backend_->resize(box_.width, box_.height);
  // The frame keeps the game's aspect exactly, so the visible size never changes with the window.
  auto width = static_cast<float>(box_.width);
  engine::Director::instance().setFrameSize(
      {width, width * static_cast<float>(options_.size.height) / static_cast<float>(options_.size.width)});
}

int Desktop::run() {
  openWindow();
  session_->launch();
  // The game chose its frame rate at launch.
  pacer_.setPeriod(engine::Director::instance().frameInterval());
  pacer_.restart();
  while (!quitting_) {
    SDL_Event event;
    if (minimised_ && SDL_WaitEventTimeout(&event, kMinimisedWaitMs)) handle(event);
    while (SDL_PollEvent(&event)) handle(event);
    if (quitting_ || minimised_) continue;
    frame();
    pacer_.waitForNextFrame();
  }
  session_->toBackground();
  return 0;
}

void Desktop::handle(const SDL_Event& event) {
  auto& input = engine::input::Dispatcher::instance();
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
        if (pressing_) input.touchCancel();
        pressing_ = false;
        session_->toBackground();
      } else {
        session_->toForeground();
        pacer_.restart();
      }
      break;
    }
    case SDL_KEYDOWN:
      if (event.key.keysym.sym == SDLK_ESCAPE && !event.key.repeat)
        input.keyPressed(engine::input::Key::Back);
      break;
    case SDL_KEYUP:
      if (event.key.keysym.sym == SDLK_ESCAPE) input.keyReleased(engine::input::Key::Back);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONUP:
      handleMouse(event);
      break;
    default:
      break;
  }
}

void Desktop::handleMouse(const SDL_Event& event) {
  auto& input = engine::input::Dispatcher::instance();
  int windowWidth = 0, windowHeight = 0;
  SDL_GetWindowSize(window_->sdl(), &windowWidth, &windowHeight);
  // Mouse positions are in screen coordinates; the letterbox is in pixels.
  float density = windowWidth > 0 ? static_cast<float>(drawableWidth_) / static_cast<float>(windowWidth) : 1;
  if (event.type == SDL_MOUSEBUTTONDOWN) {
    float x = static_cast<float>(event.button.x) * density, y = static_cast<float>(event.button.y) * density;
    if (event.button.button != SDL_BUTTON_LEFT || pressing_ || !box_.contains(x, y)) return;
    pressing_ = true;
    input.touchDown(box_.toDesign(x, y, quintaro::kDesignWidth));
  } else if (event.type == SDL_MOUSEMOTION) {
    if (!pressing_) return;
    float x = static_cast<float>(event.motion.x) * density, y = static_cast<float>(event.motion.y) * density;
    input.touchMove(box_.toDesign(x, y, quintaro::kDesignWidth));
  } else {
    if (event.button.button != SDL_BUTTON_LEFT || !pressing_) return;
    pressing_ = false;
    float x = static_cast<float>(event.button.x) * density, y = static_cast<float>(event.button.y) * density;
    input.touchUp(box_.toDesign(x, y, quintaro::kDesignWidth));
  }
}

void Desktop::frame() {
  target_->bind();
  session_->frame(pacer_.step());
  target_->present(box_, drawableWidth_, drawableHeight_);
  window_->swap();
}

}  // namespace host
